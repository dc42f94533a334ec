/*
 * Instantiates the text writer once, matching the header's extern template declaration.
 */
#include "platform/BackgroundWriter.h"

namespace platform {

template class BackgroundWriterOf<std::string>;

} // namespace platform
