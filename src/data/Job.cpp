#include "data/Job.h"

Job::Job() = default;
