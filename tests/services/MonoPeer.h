#pragma once
#include <cstdint>
#include <string>
#include <vector>

// The runtime's own binary serializer (Debian's Mono) as the test peer of the cloud snapshot: a small
// program of classes of the record's layout, built once per test run into a temporary folder.
class MonoPeer {
  public:
    // Whether mcs and mono are installed and the peer built.
    static bool available();
    // Runs the peer with `args`; its standard output, or "" with ok false.
    static std::string run(const std::string& args, bool* ok = nullptr);
    static std::string path(const std::string& name);
    static std::vector<uint8_t> readFile(const std::string& name);
    static void writeFile(const std::string& name, const std::vector<uint8_t>& bytes);
    // Whether the peer's output holds that whole line.
    static bool hasLine(const std::string& out, const std::string& line);
};
