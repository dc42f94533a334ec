#include "core/double_vintrel.h"

int32_t double_vintrel::limitRecursive = 0;
