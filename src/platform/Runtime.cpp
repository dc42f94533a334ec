/*
 * Runs the game: holds the object tree, the component registry, timers and scene builders, and
 * drives them through frame. A component enters by registerComponent, gets onCreate and onEnable
 * in activateComponent, then waits in pendingStarts_ for onStart, after which the update and GUI
 * passes can visit it. Destroyed objects, and scenes asked for with loadScene, normally wait until
 * near the end of a frame, when no pass is walking the registry. The newest runtime becomes the
 * current one, which the free functions at the end of the code use.
 */
#include "platform/Runtime.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <chrono>
#include <filesystem>
#include <system_error>

#include "platform/AudioOutput.h"
#include "platform/Backend.h"
#include "platform/Component.h"
#include "platform/SceneObject.h"
#include "platform/Scene.h"
#include "platform/SimpleEventDispatcher.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/UiEventDispatcher.h"

namespace platform {

namespace {
// Read by the log from the writer and client threads too.
std::atomic<Runtime*> currentRuntime = nullptr;
// Slack for comparing summed times: 0.1 added ten times as a double ends just below 1.0, yet a
// timer due at 1.0 must fire in that frame.
constexpr double timeEpsilon = 1e-9;

uint64_t clockSeed() {
    return static_cast<uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
}

std::string lastPathElement(std::string_view path) {
    size_t slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}
} // namespace

Runtime* Runtime::current() {
    return currentRuntime;
}

Runtime::Runtime(RuntimeOptions options)
    : options_(std::move(options)), files_(options_.dataDir), clock_(options_.clockStart, &time_),
      random_(options_.seed ? *options_.seed : clockSeed()) {
    static std::atomic<uint64_t> runs{0};
    serial_ = ++runs;
    // Kept so that the destructor can hand the role back when runtimes are nested.
    previous_ = currentRuntime;
    currentRuntime = this;
    log_.setEchoToStderr(options_.logToStderr);
    log_.setCapture(options_.captureLog);
    if (!files_.dataPath().empty()) {
        std::error_code ec;
        std::filesystem::create_directories(files_.dataPath(), ec);
        if (!log_.openFile(files_.dataPath() + "/tessarine.log"))
            log_.write(LogLevel::Warning, "cannot open the log file in " + files_.dataPath());
    }
    settings_ = std::make_unique<SettingsStore>(files_.dataPath().empty() ? nullptr : &files_, &log_);
    textMeasure_ = std::make_unique<FixedAdvanceTextMeasure>();
    // The UI's own raycast (draw order, masks) and layout phase, the same with and without a window.
    events_ = std::make_unique<UiEventDispatcher>();
    layoutPass_ = [this] { LayoutRebuilder::runLayoutPass(*this); };
    silentAudio_ = std::make_unique<SilentAudioOutput>();
    language_ = options_.language ? *options_.language : languageFromEnvironment();
}

Runtime::~Runtime() {
    // Tear down without hooks: the game is gone, nothing should run any more.
    for (auto& r : roots_)
        r->markSubtreeDestroyed();
    // The lists of raw pointers and Refs are emptied before roots_ frees the objects they lead to.
    timers_.clear();
    pendingStarts_.clear();
    pendingCreation_.clear();
    components_.clear();
    inUpdate_.words.clear();
    inGui_.words.clear();
    roots_.clear();
    Runtime* self = this;
    // Hands the role back only if this runtime still holds it; a newer current runtime is left in
    // place.
    currentRuntime.compare_exchange_strong(self, previous_);
}

AudioOutput& Runtime::audio() {
    return backend_ ? backend_->audio() : *silentAudio_;
}

int Runtime::screenWidth() const {
    return backend_ ? backend_->screenWidth() : 540;
}
int Runtime::screenHeight() const {
    return backend_ ? backend_->screenHeight() : 960;
}

RandomGenerator Runtime::freshGenerator() {
    ++freshCounter_;
    // With a seed, the counter makes the n-th call give the same generator in every run while
    // successive calls differ.
    if (options_.seed) return RandomGenerator(*options_.seed * 0x9e3779b97f4a7c15ull + freshCounter_);
    // The counter in the upper half keeps two calls within one clock tick apart.
    return RandomGenerator(clockSeed() ^ (freshCounter_ << 32));
}

// ---- objects and components ----

SceneObject* Runtime::createObject(std::string name, SceneObject* parent) {
    auto owned = std::make_unique<SceneObject>(std::move(name));
    SceneObject* raw = owned.get();
    if (parent) {
        raw->parent_ = parent;
        raw->activeInHierarchy_ = parent->activeInHierarchy_;
        parent->children_.push_back(std::move(owned));
        parent->layoutChanged();
        // A child made under a destroyed parent counts as destroyed from the start, so a Ref to it
        // reads empty, though the raw pointer is still returned.
        if (!parent->alive()) raw->markSubtreeDestroyed();
    } else {
        roots_.push_back(std::move(owned));
    }
    return raw;
}

// Searches depth first, a parent before its children, and returns the first match. A destroyed
// object hides its whole subtree, and so does an inactive one unless includeInactive is set.
// "Panel/Close" matches a Close whose direct parent is named Panel.
SceneObject* Runtime::findObject(std::string_view name, bool includeInactive) const {
    struct Walk {
        // `parent` not empty: only an object under a parent of that name matches.
        static SceneObject* run(SceneObject* o, std::string_view name, std::string_view parent,
                                bool includeInactive) {
            if (!o->alive() || (!includeInactive && !o->activeInHierarchy())) return nullptr;
            if (o->name == name && (parent.empty() || (o->parent() && o->parent()->name == parent))) return o;
            for (int i = 0; i < o->childCount(); ++i)
                if (SceneObject* f = run(o->getChild(i), name, parent, includeInactive)) return f;
            return nullptr;
        }
    };
    // "Parent/Child" picks one among objects of the same name.
    std::string_view parent;
    if (const std::size_t slash = name.rfind('/'); slash != std::string_view::npos) {
        parent = name.substr(0, slash);
        name = name.substr(slash + 1);
    }
    for (auto& r : roots_)
        if (SceneObject* f = Walk::run(r.get(), name, parent, includeInactive)) return f;
    return nullptr;
}

// registryIndex_ is the component's slot in components_ and also its bit number in inUpdate_ and
// inGui_, so the three must change together.
void Runtime::registerComponent(Component* c) {
    c->registryIndex_ = components_.size();
    components_.push_back(c);
    refreshPasses(c);
}

void Runtime::refreshPasses(const Component* c) {
    const size_t i = c->registryIndex_;
    // Turns away a component that does not hold this slot, whose index could otherwise change
    // another component's bit.
    if (i >= components_.size() || components_[i] != c) return;
    const bool running = c->live_ && c->started_;
    inUpdate_.set(i, running && !c->noUpdate_);
    inGui_.set(i, running && !c->noGui_);
}

size_t Runtime::PassBits::next(size_t i, size_t end) const {
    while (i < end) {
        const size_t w = i / 64;
        if (w >= words.size()) return end;
        // The shift masks off the bits before i: for i = 70 it keeps word 1 from bit 6 up. If bit
        // 9 is the lowest one left, the result is 64 + 9 = 73.
        const uint64_t rest = words[w] & (~uint64_t{0} << (i % 64));
        if (rest) return std::min(end, w * 64 + static_cast<size_t>(std::countr_zero(rest)));
        i = (w + 1) * 64;
    }
    return end;
}

// Brings a component as far as its state allows: creation once, then enabling each time it becomes
// live. Calling it again on a live component does nothing.
void Runtime::activateComponent(Component* c) {
    if (!c->alive()) return;
    if (!c->created_) {
        // While a builder is open, creation waits for endBuild, so onCreate can see the finished
        // subtree. The flag keeps a component from being queued twice.
        if (buildDepth_ > 0) {
            if (!c->creationQueued_) {
                c->creationQueued_ = true;
                pendingCreation_.push_back(Ref<Component>(c));
            }
            return;
        }
        // Set before the hook, so an activation from inside onCreate cannot run creation a second
        // time.
        c->created_ = true;
        c->onCreate();
    }
    // Checked afresh because onCreate may have destroyed, disabled or deactivated the component.
    if (c->alive() && !c->live_ && c->enabled_ && c->object_->activeInHierarchy()) {
        c->live_ = true;
        refreshPasses(c);
        // Only components that became active wait for their start step: a long list of pooled, inactive
        // objects costs nothing per frame.
        if (!c->started_ && !c->startQueued_) {
            c->startQueued_ = true;
            pendingStarts_.push_back(Ref<Component>(c));
        }
        c->onEnable();
    }
}

void Runtime::deactivateComponent(Component* c) {
    if (c->live_) {
        // Cleared before the hook, so a nested call finds nothing left to do and onDisable runs
        // once per enabling.
        c->live_ = false;
        refreshPasses(c);
        c->onDisable();
    }
}

void Runtime::endBuild() {
    // Builds nest, as when a scene builder instantiates a template; only the outermost end goes on
    // to run creation steps.
    if (--buildDepth_ > 0) return;
    // Components queued by builders get their creation steps now, in the order they were added; creation
    // steps may add more (those run at once) or queue nothing further since no builder is open.
    for (size_t i = 0; i < pendingCreation_.size(); ++i) {
        Component* c = pendingCreation_[i].get();
        if (!c) continue;
        c->creationQueued_ = false;
        // Components of an inactive object stay uncreated. Their queue flag is already cleared, so
        // a later activateComponent call can still create them.
        if (c->object_->activeInHierarchy()) activateComponent(c);
    }
    pendingCreation_.clear();
}

void Runtime::destroyNow(SceneObject* object) {
    // Hooks first (disable, then destroy, depth first), then removal of the whole subtree.
    std::vector<SceneObject*> subtree;
    struct Walk {
        static void run(SceneObject* o, std::vector<SceneObject*>& out) {
            out.push_back(o);
            for (auto& ch : o->children_)
                run(ch.get(), out);
        }
    };
    Walk::run(object, subtree);
    std::vector<Component*> comps;
    for (SceneObject* o : subtree)
        for (auto& c : o->components_)
            comps.push_back(c.get());
    // All components are disabled before the first onDestroy, so no destroy hook meets a part of
    // the subtree that is still live. Components that were never created get no onDestroy.
    for (Component* c : comps)
        deactivateComponent(c);
    for (Component* c : comps)
        if (c->created_) c->onDestroy();
    // Hooks may have changed the subtree; take the components again right before removing it.
    subtree.clear();
    Walk::run(object, subtree);
    for (SceneObject* o : subtree) {
        for (auto& c : o->components_) {
            if (c->registryIndex_ < components_.size() && components_[c->registryIndex_] == c.get()) {
                inUpdate_.set(c->registryIndex_, false);
                inGui_.set(c->registryIndex_, false);
                // The slot is emptied, not erased: erasing would shift later components away from
                // their registryIndex_ and their pass bits. flushDestroyed closes the holes.
                components_[c->registryIndex_] = nullptr;
                componentsHaveHoles_ = true;
            }
        }
    }
    // Detaching yields the owning pointer, and resetting it frees the object together with the
    // children it owns.
    std::unique_ptr<SceneObject> owned = object->detachFromSiblings();
    owned.reset();
}

void Runtime::flushDestroyed() {
    // A hook run from here may ask for another flush (a scene load); the loop below picks up its work.
    if (flushing_) return;
    flushing_ = true;
    while (!pendingDestroy_.empty()) {
        std::vector<SceneObject*> batch;
        // Taking the list away leaves pendingDestroy_ free to collect what the hooks of this batch
        // add, which the outer loop handles next.
        batch.swap(pendingDestroy_);
        // Only the topmost destroyed objects: the rest go with them. Decided before anything is freed.
        std::vector<SceneObject*> tops;
        for (SceneObject* o : batch) {
            bool underDead = false;
            // If a parent and its child are both in the batch, only the parent is a top. Freeing
            // it frees the child too, so a second destroyNow on the child would use a dangling
            // pointer.
            for (SceneObject* p = o->parent_; p; p = p->parent_)
                if (!p->alive()) underDead = true;
            if (!underDead) tops.push_back(o);
        }
        for (SceneObject* o : tops)
            destroyNow(o);
    }
    flushing_ = false;
    if (componentsHaveHoles_) {
        size_t w = 0;
        for (size_t r = 0; r < components_.size(); ++r) {
            if (!components_[r]) continue;
            // Closes the gaps while keeping the order: [A, null, B] becomes [A, B], and B's index
            // drops from 2 to 1.
            components_[r]->registryIndex_ = w;
            components_[w++] = components_[r];
        }
        components_.resize(w);
        // The old bits belong to the old slots, so both sets are rebuilt from zero. Rounding up
        // gives 65 components two words.
        inUpdate_.words.assign((w + 63) / 64, 0);
        inGui_.words.assign((w + 63) / 64, 0);
        for (const Component* c : components_)
            refreshPasses(c);
        componentsHaveHoles_ = false;
    }
    std::erase_if(timers_, [](const Timer& t) { return t.cancelled || !t.owner; });
}

// ---- timers ----

void Runtime::addTimer(Component* owner, std::string name, double delay, double period, bool repeating,
                       std::function<void()> fn) {
    // The due time is in scaled game time, so a timeScale of 0 holds timers back. timerSeq_
    // records the order of scheduling for ties.
    Timer t{Ref<Component>(owner), std::move(name), time_.time + delay, period, repeating, ++timerSeq_, -1,
            std::move(fn)};
    t.addedInPhase = inTimerPhase_;
    timers_.push_back(std::move(t));
}

void Runtime::cancelTimers(const Component* owner, std::optional<std::string_view> name) {
    // Timers are only marked here because a timer's own call may cancel others while runTimers is
    // at work; erasing would move the entries. Without a name, all timers of the owner are
    // cancelled.
    for (Timer& t : timers_)
        if (t.owner.get() == owner && (!name || t.name == *name)) t.cancelled = true;
}

bool Runtime::hasTimer(const Component* owner, std::string_view name) const {
    for (const Timer& t : timers_)
        if (!t.cancelled && t.owner.get() == owner && t.name == name) return true;
    return false;
}

// Fires due timers one at a time and searches again after each, since a call may add, cancel or
// orphan timers.
void Runtime::runTimers() {
    inTimerPhase_ = true;
    const double now = time_.time + timeEpsilon;
    for (;;) {
        // The earliest due timer; ties go to the one scheduled first. Calls scheduled during this phase wait
        // for the next frame, so a call that re-schedules itself cannot spin.
        size_t best = timers_.size();
        for (size_t i = 0; i < timers_.size(); ++i) {
            const Timer& t = timers_[i];
            if (t.cancelled || t.addedInPhase || t.due > now || !t.owner) continue;
            // A repeating timer without a positive period stays due after firing, so it is held to
            // one call per frame; otherwise the loop would not end.
            if (t.repeating && t.period <= 0 && t.lastFiredFrame == time_.frameCount) continue;
            if (best == timers_.size() || t.due < timers_[best].due ||
                (t.due == timers_[best].due && t.seq < timers_[best].seq))
                best = i;
        }
        if (best == timers_.size()) break;
        Timer& t = timers_[best];
        std::function<void()> fn;
        if (t.repeating) {
            // Stepping from the old due time avoids drift and catches up after a long frame: due
            // at 1.0 with period 0.25 and now at 1.6, it fires three times and is next due at
            // 1.75.
            t.due += std::max(t.period, 0.0);
            t.lastFiredFrame = time_.frameCount;
            // The call runs from a local copy because it may add timers, and a growing timers_
            // would move the stored function while it runs.
            fn = t.fn;
        } else {
            // Marked before the call, so hasTimer already reports a one-shot timer as gone inside
            // its own function, which may schedule it again under the same name.
            t.cancelled = true;
            fn = std::move(t.fn);
        }
        fn();
    }
    inTimerPhase_ = false;
    std::erase_if(timers_, [](const Timer& t) { return t.cancelled || !t.owner; });
    // Timers added during this phase become eligible from the next frame on.
    for (Timer& t : timers_)
        t.addedInPhase = false;
}

// ---- frame ----

void Runtime::runPendingStarts() {
    // Components made active during this phase (by a start step) start in it as well.
    for (size_t i = 0; i < pendingStarts_.size(); ++i) {
        Component* c = pendingStarts_[i].get();
        if (!c) continue;
        c->startQueued_ = false;
        if (c->started_ || !c->live_) continue; // deactivated again before starting: queued anew when active
        // Set before the hook, so that an activation during onStart does not queue another start.
        c->started_ = true;
        refreshPasses(c);
        c->onStart();
    }
    pendingStarts_.clear();
}

// Visits the components of a pass in registry order. The bits only narrow the search: each component is
// checked as it is reached, so one disabled or destroyed by an earlier step of the pass is skipped, and one
// enabled again is still visited.
template <class Step> void Runtime::runPass(const PassBits& bits, Step step) {
    // The end is fixed here, so components registered during the pass are not visited by it.
    const size_t n = components_.size();
    for (size_t i = bits.next(0, n); i < n; i = bits.next(i + 1, n)) {
        Component* c = components_[i];
        if (!c || !c->live_ || !c->started_ || !c->alive()) continue;
        step(c);
        // The step may have changed the flags behind the bits, such as noUpdate_. The slot is
        // compared first because the step may also have removed the component.
        if (i < components_.size() && components_[i] == c) refreshPasses(c);
    }
}

void Runtime::runUpdates() {
    runPass(inUpdate_, [](Component* c) { c->onUpdate(); });
}

void Runtime::runGui() {
    guiLabels_.clear();
    inGuiPass_ = true;
    runPass(inGui_, [](Component* c) { c->onGui(); });
    inGuiPass_ = false;
}

// Advances the game by one frame. Input events come before starts and updates, and layout follows
// updates and timers, so the GUI pass and drawing see the positions they produced. Objects are
// freed only after drawing.
bool Runtime::frame(std::optional<double> dt) {
    if (!started_) {
        started_ = true;
        if (pendingScene_) {
            std::string path = *pendingScene_;
            // Cleared before the load, so a loadScene call made by the builder is kept as a new
            // request instead of being wiped.
            pendingScene_.reset();
            applySceneLoad(path);
        }
    }
    // A given step wins over the backend's measured one; with neither, a frame counts as 1/60
    // second.
    double d = dt ? *dt : (backend_ ? backend_->frameDelta() : 1.0 / 60.0);
    if (d < 0) d = 0;
    time_.frameCount++;
    time_.unscaledDeltaTime = static_cast<float>(d);
    // Only the scaled clock follows timeScale: a step of 0.02 at scale 0.5 adds 0.01 to time and
    // 0.02 to unscaledTime.
    time_.deltaTime = static_cast<float>(d * time_.timeScale);
    time_.unscaledTime += d;
    time_.time += d * time_.timeScale;

    input_.beginFrame();
    // A refusal by the backend does not cut the frame short; the remaining steps still run and the
    // return value reports the quit.
    if (backend_ && !backend_->beginFrame(*this, input_)) quitRequested_ = true;
    events_->process(*this, input_);
    runPendingStarts();
    runUpdates();
    runTimers();
    if (layoutPass_) layoutPass_();
    runGui();
    if (backend_) backend_->draw(*this);
    flushDestroyed();
    if (pendingScene_) {
        std::string path = *pendingScene_;
        pendingScene_.reset();
        applySceneLoad(path);
    }
    if (backend_) backend_->endFrame(*this);
    return !quitRequested_;
}

// Runs frames until one reports a quit or the limit is reached. The limit is compared with the
// runtime's total unscaled time, so frames run before this call count towards it.
void Runtime::run(std::optional<double> maxSeconds) {
    for (;;) {
        bool more = frame();
        if (!more) break;
        if (maxSeconds && time_.unscaledTime >= *maxSeconds - timeEpsilon) break;
    }
    runQuitHooks();
}

void Runtime::runQuitHooks() {
    if (quitHooksRun_) return;
    // Set first, so a hook that leads back here cannot start a second round.
    quitHooksRun_ = true;
    const size_t n = components_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = components_[i];
        if (c && c->created_ && c->alive()) c->onApplicationQuit();
    }
    for (auto& cb : quitCallbacks_)
        cb();
}

// Tells live components on every call, even when the value has not changed.
void Runtime::setPaused(bool paused) {
    paused_ = paused;
    const size_t n = components_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = components_[i];
        if (c && c->live_ && c->alive()) c->onPause(paused);
    }
}

// ---- scenes and templates ----

void Runtime::registerScene(std::string path, SceneBuilder builder) {
    // Registering a path again replaces its earlier builder.
    scenes_[std::move(path)] = std::move(builder);
}

void Runtime::registerTemplate(std::string path, TemplateBuilder builder) {
    templates_[std::move(path)] = std::move(builder);
}

bool Runtime::hasScene(std::string_view path) const {
    return scenes_.find(path) != scenes_.end();
}
bool Runtime::hasTemplate(std::string_view path) const {
    return templates_.find(path) != templates_.end();
}

bool Runtime::loadScene(std::string_view path) {
    if (!hasScene(path)) {
        log_.write(LogLevel::Error, "no scene registered as '" + std::string(path) + "'");
        return false;
    }
    // Only one request is held, so the last loadScene before the switch wins.
    pendingScene_ = std::string(path);
    return true;
}

bool Runtime::loadSceneNow(std::string_view path) {
    if (!hasScene(path)) {
        log_.write(LogLevel::Error, "no scene registered as '" + std::string(path) + "'");
        return false;
    }
    // Drops any queued scene, which would otherwise replace this one at the next opportunity.
    pendingScene_.reset();
    started_ = true;
    applySceneLoad(std::string(path));
    return true;
}

void Runtime::applySceneLoad(const std::string& path) {
    auto it = scenes_.find(path);
    if (it == scenes_.end()) return;
    // The roots to remove are gathered first, so destroy() is not called while roots_ is being
    // walked.
    std::vector<SceneObject*> doomed;
    for (auto& r : roots_)
        if (r->alive() && !r->keptAcrossLoads()) doomed.push_back(r.get());
    for (SceneObject* o : doomed)
        o->destroy();
    // The old scene is flushed before the builder runs, so its destroy hooks normally precede the
    // new scene's creation steps.
    flushDestroyed();
    activeScene_ = path;
    SceneBuilder builder = it->second; // the builder may register scenes
    beginBuild();
    builder();
    endBuild();
}

SceneObject* Runtime::instantiate(std::string_view path, SceneObject* parent) {
    auto it = templates_.find(path);
    if (it == templates_.end()) return nullptr;
    // A copy, because the builder may register this path again and so replace the stored function
    // while it runs.
    TemplateBuilder builder = it->second;
    beginBuild();
    SceneObject* root = createObject(lastPathElement(path), parent);
    builder(*root);
    // If this closes the outermost build, creation steps on active objects run before the caller
    // gets the root. Inside another builder they wait for that one to end.
    endBuild();
    return root;
}

// ---- scene facade ----

void registerScene(std::string path, std::function<void()> builder) {
    // This and the functions below need a current runtime, as they use the pointer directly.
    Runtime::current()->registerScene(std::move(path), std::move(builder));
}
bool loadScene(std::string_view path) {
    return Runtime::current()->loadScene(path);
}
void registerTemplate(std::string path, std::function<void(SceneObject& root)> builder) {
    Runtime::current()->registerTemplate(std::move(path), std::move(builder));
}
SceneObject* instantiate(std::string_view path, SceneObject* parent) {
    return Runtime::current()->instantiate(path, parent);
}

} // namespace platform
