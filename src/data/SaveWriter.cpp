#include "data/SaveWriter.h"

#include "data/PlayerDatabase.h"
#include "data/SaveLoad.h"

namespace {
// One copy being written, one waiting and one being filled are all a single save file needs.
constexpr size_t keptSpares = 2;
} // namespace

SaveWriter::SaveWriter(platform::FileStore& files)
    : writer_([&files](const std::string& fileName, const Copy& copy) {
          SaveLoad::StoreSave(files, fileName, SaveLoad::SaveText(*copy));
      }) {}

SaveWriter::~SaveWriter() = default;

void SaveWriter::submit(std::string fileName, const PlayerDatabase& record) {
    std::unique_ptr<PlayerDatabase> copy = spares_.take();
    *copy = record;
    writer_.submit(std::move(fileName), Copy(copy.release(), GiveBack{&spares_}));
}

std::unique_ptr<PlayerDatabase> SaveWriter::Spares::take() {
    {
        std::lock_guard lock(mutex_);
        if (!kept_.empty()) {
            std::unique_ptr<PlayerDatabase> copy = std::move(kept_.back());
            kept_.pop_back();
            return copy;
        }
    }
    return std::make_unique<PlayerDatabase>();
}

void SaveWriter::Spares::give(PlayerDatabase* copy) {
    std::unique_ptr<PlayerDatabase> owned(copy); // one more than needed is freed, outside the lock
    std::lock_guard lock(mutex_);
    if (kept_.size() < keptSpares) kept_.push_back(std::move(owned));
}
