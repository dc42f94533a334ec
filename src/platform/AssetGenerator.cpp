/*
 * Holds the one installed asset generator in a function-local static, built on first use;
 * current() lends it without passing on ownership.
 */
#include "platform/AssetGenerator.h"

namespace platform {
namespace {
std::shared_ptr<AssetGenerator>& slot() {
    static std::shared_ptr<AssetGenerator> generator;
    return generator;
}
} // namespace

AssetGenerator* AssetGenerator::current() {
    return slot().get();
}
void AssetGenerator::install(std::shared_ptr<AssetGenerator> generator) {
    slot() = std::move(generator);
}

} // namespace platform
