/*
 * Turns resource paths into PNG and WAV files under a root folder and decodes them with SDL into
 * the engine's sprites and clips. install() registers one loader per kind; each checks the path,
 * then that the file exists, and only then decodes. A null result means the store gets nothing
 * from here: silently for a refused path or absent file, with a logged warning for a file that
 * cannot be decoded.
 */
#include "platform/sdl/SdlAssetFiles.h"

#include <SDL.h>
#include <SDL_image.h>

#include <sys/stat.h>

#include <cstring>
#include <vector>

#include "platform/AudioClip.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/Sprite.h"

namespace platform {
namespace {

bool isRegularFile(const std::string& path) {
    // stat follows symbolic links, so a link to a file counts; a failure of any kind reads as "not
    // there".
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool isDirectory(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

} // namespace

bool SdlAssetFiles::safePath(std::string_view path) {
    if (path.empty() || path.size() > 200 || path.front() == '/') return false;
    size_t start = 0;
    // The test is <= so that a trailing slash still gets a pass: for "ui/" the second pass starts
    // at 3, the path's size, finds an empty part and refuses it. "a//b" fails the same way.
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        std::string_view part =
            path.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (part.empty() || part == "." || part == "..") return false;
        for (char c : part) {
            // Where char is signed, bytes from 0x80 up would be negative and fail the
            // control-character test; as unsigned they pass, so UTF-8 names work.
            unsigned char u = static_cast<unsigned char>(c);
            if (u < 0x20 || c == '\\' || c == ':' || u == 0x7f) return false;
        }
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return true;
}

std::string SdlAssetFiles::defaultRoot() {
    if (isDirectory("assets")) return "assets";
    // SDL's base path ends with a separator, so the candidates are appended directly. The string
    // belongs to the caller and is freed once copied.
    if (char* base = SDL_GetBasePath()) {
        std::string b(base);
        SDL_free(base);
        // build/<type>/tessarine -> the source tree's assets
        for (const char* up : {"assets", "../assets", "../../assets"})
            if (isDirectory(b + up)) return b + up;
    }
    return "assets";
}

std::unique_ptr<Sprite> SdlAssetFiles::loadPng(const std::string& file, std::string name) {
    SDL_Surface* raw = IMG_Load(file.c_str());
    if (!raw) {
        Log::warning("Resources: cannot read picture " + file + " (" + IMG_GetError() +
                     "); using the placeholder");
        return nullptr;
    }
    // RGBA32 means the bytes R, G, B, A in memory order on any machine. The conversion makes a new
    // surface, so the raw one is freed whether or not it worked.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    if (!rgba) {
        Log::warning("Resources: cannot convert picture " + file + "; using the placeholder");
        return nullptr;
    }
    auto sprite = std::make_unique<Sprite>();
    sprite->name = std::move(name);
    sprite->width = rgba->w;
    sprite->height = rgba->h;
    sprite->pixels.resize(static_cast<size_t>(rgba->w) * static_cast<size_t>(rgba->h));
    SDL_LockSurface(rgba);
    // Copied row by row because a surface row may be padded: pitch can exceed width * 4, while the
    // sprite's rows are packed tight.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(sprite->pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(rgba->w),
                    static_cast<const uint8_t*>(rgba->pixels) +
                        static_cast<size_t>(y) * static_cast<size_t>(rgba->pitch),
                    static_cast<size_t>(rgba->w) * 4);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return sprite;
}

std::unique_ptr<AudioClip> SdlAssetFiles::loadWav(const std::string& file, std::string name) {
    SDL_AudioSpec spec{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(file.c_str(), &spec, &buffer, &length)) {
        Log::warning("Resources: cannot read sound " + file + " (" + SDL_GetError() +
                     "); using the placeholder");
        return nullptr;
    }
    // Mono stays mono and anything wider is mixed down to stereo. The sample rate is kept as it is
    // in the file.
    int channels = spec.channels >= 2 ? 2 : 1;
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_F32SYS,
                          static_cast<Uint8>(channels), spec.freq) < 0) {
        SDL_FreeWAV(buffer);
        Log::warning("Resources: cannot convert sound " + file + "; using the placeholder");
        return nullptr;
    }
    // SDL converts in place, so the buffer needs room for the largest intermediate step, len_mult
    // times the input. 1000 bytes of 16-bit mono end as 2000 bytes of float, which is 500 samples.
    std::vector<Uint8> work(static_cast<size_t>(length) * static_cast<size_t>(std::max(cvt.len_mult, 1)));
    std::memcpy(work.data(), buffer, length);
    SDL_FreeWAV(buffer);
    cvt.buf = work.data();
    cvt.len = static_cast<int>(length);
    if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) {
        Log::warning("Resources: cannot convert sound " + file + "; using the placeholder");
        return nullptr;
    }
    // len_cvt is set only by a conversion; data already in the wanted format keeps its loaded
    // length.
    size_t bytes = cvt.needed ? static_cast<size_t>(cvt.len_cvt) : length;
    auto clip = std::make_unique<AudioClip>();
    clip->name = std::move(name);
    clip->sampleRate = spec.freq;
    clip->channels = channels;
    clip->samples.resize(bytes / sizeof(float));
    std::memcpy(clip->samples.data(), work.data(), clip->samples.size() * sizeof(float));
    return clip;
}

void SdlAssetFiles::install(ResourceStore& store, std::string root, int priority) {
    // The root is captured by value because the loaders outlive this call. With root "assets",
    // "ui/button" reads "assets/ui/button.png", and the sprite keeps the name "ui/button".
    store.addSpriteLoader(priority, [root](const std::string& path) -> std::unique_ptr<Sprite> {
        if (!safePath(path)) return nullptr;
        std::string file = root + "/" + path + ".png";
        return isRegularFile(file) ? loadPng(file, path) : nullptr;
    });
    store.addClipLoader(priority, [root](const std::string& path) -> std::unique_ptr<AudioClip> {
        if (!safePath(path)) return nullptr;
        std::string file = root + "/" + path + ".wav";
        return isRegularFile(file) ? loadWav(file, path) : nullptr;
    });
}

} // namespace platform
