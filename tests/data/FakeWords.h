#pragma once
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "data/hooks/HookScope.h"
#include "data/hooks/ServiceHooks.h"

// A stand-in for the active language while a test runs: answers from a small table, records
// every key asked for, and uninstalls itself at the end of the test.
class FakeWords : public ServiceHooks {
  public:
    explicit FakeWords(std::initializer_list<std::pair<const std::string, std::string>> words)
        : words_(words) {}
    FakeWords(const FakeWords&) = delete;
    FakeWords& operator=(const FakeWords&) = delete;

    std::string GetStringUI(const std::string& whatIndex) override {
        asked.push_back(whatIndex);
        auto found = words_.find(whatIndex);
        return found != words_.end() ? found->second : whatIndex;
    }

    std::vector<std::string> asked;

  private:
    std::map<std::string, std::string> words_;
    HookScope<ServiceHooks> install_{this};
};
