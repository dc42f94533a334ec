#pragma once
#include <cstdint>
#include <string>

#include "data/NoneMarks.h"

// One keyed integer counter of the player record ("PlayTime", "WatchVideo", "newac").
struct ObjectSaved {
    std::string index; // the key, compared exactly
    int dataFloat = 0; // the value: an integer in spite of its name
    NoneMarks noneMarks; // where the cloud copy held none (see NoneMarks)

    ObjectSaved() = default;
    ObjectSaved(std::string key, int value) : index(std::move(key)), dataFloat(value) {}
};
