#include "data/SaveWriter.h"

#include "data/SaveLoad.h"

SaveWriter::SaveWriter(platform::FileStore& files)
    : writer_([&files](const std::string& fileName, const std::string& text) {
          SaveLoad::StoreSave(files, fileName, text);
      }) {}
