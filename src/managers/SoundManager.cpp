/*
 * Plays music and effects by clip name through a fixed row of audio sources on one object. The
 * static calls reach the instance through sharedSoundManager, which onCreate sets, and do nothing
 * before that. Names go through clipFor, whose cache serves music and effects alike; playAudio
 * then takes an idle source, while playMusic restarts the first one.
 */
#include "managers/SoundManager.h"

#include "data/PlayerDatabase.h"
#include "platform/AudioClip.h"
#include "platform/AudioSource.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "platform/SceneObject.h"

platform::Ref<SoundManager> SoundManager::sharedSoundManager;

void SoundManager::onCreate() {
    sharedSoundManager = platform::Ref<SoundManager>(this);
    arrayAudioSource.clear();
    for (int i = 0; i < MAX_AUDIOSOURCE; ++i)
        arrayAudioSource.push_back(gameObject()->addComponent<platform::AudioSource>());
}

platform::AudioClip* SoundManager::clipFor(const std::string& name) {
    // Names are relative to "SFX/" unless they already start there.
    const std::string full = name.rfind("SFX", 0) == 0 ? name : "SFX/" + name;
    // The two vectors run in parallel: clip i belongs to path i, so an entry must be added to both
    // together.
    for (size_t i = 0; i < arrayAudioFileString.size(); ++i)
        if (arrayAudioFileString[i] == full) return arrayAudioClip[i];
    platform::AudioClip* clip = platform::Resources::loadClip(full);
    // A failed load is not remembered, so the next call with that name asks the resources again.
    if (clip) {
        clip->name = full;
        arrayAudioClip.push_back(clip);
        arrayAudioFileString.push_back(full);
    }
    return clip;
}

platform::AudioSource* SoundManager::playAudio(const std::string& name) {
    return playAudio(name, 1.0f, 1.0f, 1.0f);
}

platform::AudioSource* SoundManager::playAudio(const std::string& name, float volume, float minPitch,
                                               float maxPitch) {
    SoundManager* self = sharedSoundManager.get();
    if (!self || !self->pdb || !self->pdb->optionSFX || name.empty()) return nullptr;
    platform::AudioClip* clip = self->clipFor(name);
    platform::AudioSource* source = nullptr;
    // Starting at 1 keeps effects off the music source. When the rest are busy the new effect is
    // dropped and no running one is cut off.
    for (int i = 1; i < static_cast<int>(self->arrayAudioSource.size()); ++i) {
        if (!self->arrayAudioSource[i]->isPlaying()) {
            source = self->arrayAudioSource[i];
            break;
        }
    }
    if (!source) return nullptr;
    // Volume and pitch are set before play(), which hands both to the new voice.
    source->setVolume(volume);
    source->setPitch(platform::Random::range(minPitch, maxPitch));
    source->clip = clip;
    source->loop = false;
    source->play();
    return source;
}

platform::AudioSource* SoundManager::playMusic(const std::string& name) {
    SoundManager* self = sharedSoundManager.get();
    if (!self || name.empty() || self->arrayAudioSource.empty()) return nullptr;
    platform::AudioClip* clip = self->clipFor(name);
    platform::AudioSource* source = self->arrayAudioSource[0];
    // Switched-off music still runs, silently, so setMusicVolume can bring it back without a
    // restart. A missing record counts as music on.
    source->setVolume((!self->pdb || self->pdb->optionMusic) ? 0.6f : 0.0f);
    source->clip = clip;
    source->loop = true;
    source->play();
    return source;
}

void SoundManager::prepare(const std::string& name) {
    if (SoundManager* self = sharedSoundManager.get(); self && !name.empty()) self->clipFor(name);
}

void SoundManager::setMusicVolume(float volume) {
    SoundManager* self = sharedSoundManager.get();
    if (!self || self->arrayAudioSource.empty()) return;
    self->arrayAudioSource[0]->setVolume(volume);
}
