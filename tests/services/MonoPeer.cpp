/*
 * Compiles a C# program with mcs and runs it under mono, so that tests can exchange files with it
 * and read what it prints. The program, its build log and the exchanged files share one temporary
 * folder, which is made on first use and stays the same until the process ends. Tests ask
 * available() first, since that call does the compiling and run() only starts the result.
 */
#include "services/MonoPeer.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

// One folder a test process for the compiled peer and its files, removed when the process ends.
struct PeerFolder {
    // Stays empty when the folder could not be made; available() then gives false and the
    // destructor removes nothing.
    std::string dir;
    PeerFolder() {
        std::string templ = (std::filesystem::temp_directory_path() / "tessarine-peer-XXXXXX").string();
        if (mkdtemp(templ.data())) dir = templ;
    }
    ~PeerFolder() {
        // With an error code, remove_all reports a failure there instead of throwing out of a
        // destructor.
        std::error_code ec;
        if (!dir.empty()) std::filesystem::remove_all(dir, ec);
    }
};

std::string folder() {
    static const PeerFolder peer;
    return peer.dir;
}

} // namespace

std::string MonoPeer::path(const std::string& name) {
    return folder() + "/" + name;
}

bool MonoPeer::available() {
    // A static initialised by a lambda: the first call looks for the tools and compiles, and later
    // calls return the stored answer, also when it was false.
    static const bool built = [] {
        if (folder().empty()) return false;
        if (std::system("command -v mcs >/dev/null 2>&1 && command -v mono >/dev/null 2>&1") != 0)
            return false;
        const std::string cmd = "mcs -nowarn:414,169,649 -out:" + path("Tessarine.exe") +
                                " " TESSARINE_SOURCE_DIR "/tests/services/peer/Tessarine.cs >" +
                                path("build.log") + " 2>&1";
        return std::system(cmd.c_str()) == 0;
    }();
    return built;
}

// `args` goes into the shell command as it stands, so one string can carry several arguments.
// Error output is merged into the returned text.
std::string MonoPeer::run(const std::string& args, bool* ok) {
    const std::string cmd = "mono " + path("Tessarine.exe") + " " + args + " 2>&1";
    std::string out;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) {
        if (ok) *ok = false;
        return out;
    }
    std::array<char, 4096> buf;
    size_t n;
    while ((n = fread(buf.data(), 1, buf.size(), p)) > 0)
        out.append(buf.data(), n);
    const int status = pclose(p);
    // Zero means a normal exit with code 0; another exit code, a signal or a failed pclose all
    // give false.
    if (ok) *ok = status == 0;
    return out;
}

std::vector<uint8_t> MonoPeer::readFile(const std::string& name) {
    std::ifstream in(path(name), std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

void MonoPeer::writeFile(const std::string& name, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path(name), std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// The first test covers the very first line, the second any later one. In "a\nbc\n", "a" and "bc"
// match but "b" does not; a last line without its newline does not match either.
bool MonoPeer::hasLine(const std::string& out, const std::string& line) {
    return out.starts_with(line + "\n") || out.find("\n" + line + "\n") != std::string::npos;
}
