/*
 * Shows damage, gold, medal, skill, floating and icon texts through NumberManager, steps frames of
 * 1/60 s and reads back the text, colour, scale and position. Each kind has its own pool, whose
 * size grows only when no entry is free. A damage text is free again once it has faded to alpha 0,
 * while floating texts and icons say so with isavailable. SetUp registers the templates and hands
 * the manager its controller through ctr before a test shows anything.
 */
#include <algorithm>
#include <string>
#include "core/ToolkitFixture.h"
#include "content/FloatingNumberTemplates.h"
#include "core/FloatingText.h"
#include "core/NumberIcon.h"
#include "managers/NumberManager.h"
#include "data/hooks/EngineHooks.h"
#include "data/PlayerDatabase.h"
#include "localization/LanguageManager.h"
#include "platform/Random.h"
#include "platform/Text.h"

using platform::SceneObject;
using platform::Text;
using platform::Vec3;

namespace {
class FakeController : public platform::Component, public EngineHooks {};

class NumberManagerTest : public ToolkitFixture {
  protected:
    // The controller only holds a pointer to this record, so the fixture owns it and a test can
    // change an option at any time before a show call.
    PlayerDatabase record;
    NumberManager* numbers = nullptr;
    SceneObject* canvas = nullptr;
    static constexpr double dt = 1.0 / 60.0;

    void SetUp() override {
        ToolkitFixture::SetUp();
        root->addComponent<LanguageManager>();
        registerFloatingNumberTemplates();
        canvas = object("Canvas");
        // HUD, NumberManager and Popups are made in this order, so the manager starts in the
        // middle and not as the last child.
        runtime.createObject("HUD", canvas);
        numbers = runtime.createObject("NumberManager", canvas)->addComponent<NumberManager>();
        runtime.createObject("Popups", canvas);
        auto* controller = object("Engine")->addComponent<FakeController>();
        controller->pdb = &record;
        numbers->ctr(*controller);
    }

    // The texts of the manager's object, in child order.
    std::vector<Text*> texts() const { return numbers->gameObject()->getComponentsInChildren<Text>(true); }

    Text* onlyText() {
        auto all = texts();
        // EXPECT does not stop the test, so an empty list returns null for the caller to check,
        // and a list that is too long returns its first text.
        EXPECT_EQ(all.size(), 1u);
        return all.empty() ? nullptr : all.front();
    }

    // Frames until the text is transparent; the number of frames it took.
    int framesUntilFaded(Text* text, int limit = 200) {
        // Returns 0 for a text that is already transparent. The limit ends the loop for one that
        // never fades: 200 frames are about 3.3 s.
        int n = 0;
        while (text->color.a > 0.0f && n < limit) {
            runtime.frame(dt);
            ++n;
        }
        return n;
    }
};
} // namespace

TEST_F(NumberManagerTest, ManagerDrawsAboveItsSiblings) {
    // One frame is enough to move the manager from index 1 to index 2, behind which no sibling is
    // left to cover it.
    frames(1);
    EXPECT_EQ(numbers->gameObject()->siblingIndex(), canvas->childCount() - 1);
}

TEST_F(NumberManagerTest, NumbersSwitchedOffShowOnlyTheOtherTexts) {
    // Only damage and gold numbers obey this option. Their pools stay at 0, so no text is even
    // created for them.
    record.optionShowNumber = false;
    numbers->ShowDamageNumber(double_vintrel(12.0), 0, 0, NumberManager::None);
    numbers->ShowGoldNumber(double_vintrel(5.0), 0, 0);
    EXPECT_EQ(numbers->damagePoolSize(), 0u);
    EXPECT_EQ(numbers->goldPoolSize(), 0u);

    numbers->ShowMedalGet(0, 0);
    numbers->ShowSkillText("Heavy Hit");
    numbers->ShowFloatingText("Instant Rebirth", 0, 0);
    numbers->ShowNumberIcon("UI/ui_refinestone", "+1", 0, 0);
    EXPECT_EQ(numbers->medalPoolSize(), 1u);
    EXPECT_EQ(numbers->skillPoolSize(), 1u);
    EXPECT_EQ(numbers->floatingPoolSize(), 1u);
    EXPECT_EQ(numbers->iconPoolSize(), 1u);
}

TEST_F(NumberManagerTest, DamageNumberLookByModifier) {
    struct Case {
        NumberManager::damageNumberModifier modifier;
        const char* mark;
        platform::Color color; // rgb only
        float popScale;
        float duration;
    };
    // A colour that no modifier sets, which shows whether a show call wrote the colour or left it
    // alone. Its alpha of 0 keeps the text free for reuse.
    const platform::Color leftOver{0.2f, 0.4f, 0.6f, 0.0f};
    const Case cases[] = {
        {NumberManager::None, "", {1, 1, 1}, 1.3f, 0.4f},
        {NumberManager::HeavyHit, "", {1, 0, 0}, 1.3f, 0.4f},
        {NumberManager::Critical, "!", leftOver, 1.5f, 0.4f}, // keeps the colour its text had
        {NumberManager::SecondHand, "", {1, 0, 1}, 1.3f, 0.8f},
        {NumberManager::Chaos, "!!", {106.0f / 255.0f, 13.0f / 255.0f, 173.0f / 255.0f}, 1.8f, 0.4f},
    };
    const double_vintrel value(1234.0);
    for (const Case& c : cases) {
        // This first number only makes sure that a text exists. It is faded and recoloured, so the
        // second call has to reuse it and the checks can tell new values from leftovers.
        numbers->ShowDamageNumber(value, 0, 0, NumberManager::None);
        Text* text = onlyText();
        ASSERT_NE(text, nullptr);
        framesUntilFaded(text);
        text->color = platform::Color{leftOver.r, leftOver.g, leftOver.b, 0.0f};

        numbers->ShowDamageNumber(value, 0, 0, c.modifier);
        ASSERT_EQ(onlyText(), text) << "the faded text is reused";
        EXPECT_EQ(text->text, value.print() + c.mark);
        EXPECT_EQ(text->color.r, c.color.r);
        EXPECT_EQ(text->color.g, c.color.g);
        EXPECT_EQ(text->color.b, c.color.b);
        EXPECT_EQ(text->color.a, 1.0f);
        float biggest = 0.0f;
        int n = 0;
        while (text->color.a > 0.0f && n < 200) {
            runtime.frame(dt);
            // The scale is sampled after each frame and the largest value kept, because the pop is
            // over before the text has faded.
            biggest = std::max(biggest, text->gameObject()->localScale().x);
            ++n;
        }
        // A duration of 0.4 s is 24 frames and the 0.8 s of SecondHand is 48; two frames of slack
        // allow for rounding.
        EXPECT_NEAR(n * dt, c.duration, 2 * dt) << c.mark;
        EXPECT_FLOAT_EQ(biggest, c.popScale);
        frames(60, dt);
        EXPECT_EQ(text->gameObject()->localScale().x, 1.0f) << "back at scale 1 once faded";
    }
}

TEST_F(NumberManagerTest, SecondHandRisesTwiceAsFar) {
    auto rise = [&](NumberManager::damageNumberModifier modifier) {
        // The rise is drawn at random. Seeding again before each call gives both numbers the same
        // draws, so only the modifier can make them differ.
        platform::Random::initState(77); // the same draws for both
        numbers->ShowDamageNumber(double_vintrel(3.0), 0, 0, modifier);
        Text* text = texts().back();
        // Read before any frame runs, so this is the point where the rise begins.
        const Vec3 start = text->gameObject()->localPosition();
        // 90 frames are 1.5 s, past the 0.8 s of the longer SecondHand number, so the end position
        // is final and the text is free for the next call.
        frames(90, dt);
        const Vec3 end = text->gameObject()->localPosition();
        return Vec3(end.x - start.x, end.y - start.y, 0.0f);
    };
    const Vec3 plain = rise(NumberManager::None);
    const Vec3 doubled = rise(NumberManager::SecondHand);
    EXPECT_GE(plain.x, 40.0f);
    EXPECT_LT(plain.x, 90.0f);
    EXPECT_GE(plain.y, 15.0f);
    EXPECT_LT(plain.y, 50.0f);
    // Doubling a float is exact, so equality holds without a tolerance: a draw of 50 across gives
    // 100.
    EXPECT_EQ(doubled.x, 2.0f * plain.x);
    EXPECT_EQ(doubled.y, 2.0f * plain.y);
}

TEST_F(NumberManagerTest, PoolsGrowToTheMostAliveAtOnceAndAreReused) {
    // No frame runs between these calls, so none of the numbers can fade and each needs a text of
    // its own.
    for (int i = 0; i < 5; ++i)
        numbers->ShowDamageNumber(double_vintrel(i + 1.0), 0, 0, NumberManager::None);
    for (int i = 0; i < 3; ++i)
        numbers->ShowGoldNumber(double_vintrel(10.0), 0, 0);
    EXPECT_EQ(numbers->damagePoolSize(), 5u);
    EXPECT_EQ(numbers->goldPoolSize(), 3u);
    frames(60, dt);

    // Faded texts stay active until the controller clears them.
    const auto faded = texts();
    EXPECT_TRUE(
        std::all_of(faded.begin(), faded.end(), [](Text* t) { return t->gameObject()->activeSelf(); }));
    numbers->clearMemory();
    EXPECT_TRUE(
        std::none_of(faded.begin(), faded.end(), [](Text* t) { return t->gameObject()->activeSelf(); }));

    // The five damage texts switched off by clearMemory are taken again, which keeps the pool at
    // 5. The sixth number finds none free and adds one.
    for (int i = 0; i < 5; ++i)
        numbers->ShowDamageNumber(double_vintrel(7.0), 0, 0, NumberManager::None);
    EXPECT_EQ(numbers->damagePoolSize(), 5u);
    numbers->ShowDamageNumber(double_vintrel(7.0), 0, 0, NumberManager::None);
    EXPECT_EQ(numbers->damagePoolSize(), 6u);
    // Six damage texts and three gold texts make nine. The gold ones are inactive by now but still
    // count, because texts() also finds inactive objects.
    EXPECT_EQ(texts().size(), 9u) << "nothing is destroyed";
}

TEST_F(NumberManagerTest, ClearMemoryKeepsTextsStillShowing) {
    numbers->ShowDamageNumber(double_vintrel(1.0), 0, 0, NumberManager::None);
    frames(60, dt);
    // Takes over the faded text of the first number. It is visible again when clearMemory runs, so
    // it must be left on, although it had faded once before.
    numbers->ShowDamageNumber(double_vintrel(2.0), 0, 0, NumberManager::None);
    numbers->clearMemory();
    Text* showing = onlyText();
    EXPECT_TRUE(showing->gameObject()->activeSelf());
    EXPECT_EQ(showing->text, double_vintrel(2.0).print());
}

TEST_F(NumberManagerTest, GoldAndMedalTextsUseTheActiveLanguage) {
    LanguageManager::ChangeLanguage(LanguageManager::Indonesia);
    const double_vintrel gold(250.0);
    numbers->ShowGoldNumber(gold, 1.0f, 2.0f);
    numbers->ShowMedalGet(1.0f, 2.0f);
    auto all = texts();
    ASSERT_EQ(all.size(), 2u);
    // The texts come in child order, so the gold text shown first is all[0] and the medal text is
    // all[1].
    EXPECT_EQ(all[0]->text, "+" + gold.print() + " Duit");
    EXPECT_EQ(all[1]->text, "Dapat Medal!!");
    EXPECT_EQ(all[0]->gameObject()->worldPosition(), Vec3(1.0f, 2.0f, 0.0f));
    frames(70, dt);
    EXPECT_EQ(all[1]->color.a, 0.0f);
    EXPECT_TRUE(all[1]->gameObject()->activeSelf()) << "medal texts stay active and transparent";
}

TEST_F(NumberManagerTest, NewSkillTextCutsThePreviousShort) {
    numbers->ShowSkillText("Heavy Hit");
    frames(30, dt); // 0.5 s, still showing
    numbers->ShowSkillText("Rapid Attack");
    Text* banner = onlyText();
    SceneObject* object = banner->gameObject();
    EXPECT_EQ(numbers->skillPoolSize(), 1u);
    EXPECT_EQ(banner->text, "Rapid Attack");
    EXPECT_EQ(banner->color.a, 1.0f);
    EXPECT_EQ(object->localScale(), Vec3(1.1f, 1.1f, 1.1f));
    // The banner starts at scale 1.1 and y = 122, then settles at scale 1 and y = 132. Finding the
    // start values here shows that the second call restarted the whole movement and did not only
    // swap the words.
    EXPECT_EQ(object->localPosition(), Vec3(0.0f, 122.0f, 0.0f));
    frames(30, dt); // the first banner's fade would have ended here
    EXPECT_EQ(banner->color.a, 1.0f);
    // This makes 70 frames, about 1.17 s, since the second banner was shown, enough for its own
    // fade to end.
    frames(40, dt);
    EXPECT_EQ(banner->color.a, 0.0f);
    EXPECT_EQ(object->localPosition(), Vec3(0.0f, 132.0f, 0.0f));
    EXPECT_EQ(object->localScale(), Vec3(1.0f, 1.0f, 1.0f));
}

TEST_F(NumberManagerTest, FloatingTextsAndIconsReturnToTheirPoolWhenFaded) {
    // A row outside the manager serves as the parent, to show that a text can be placed under
    // another object and later come back.
    SceneObject* row = runtime.createObject("PrefabMedalSquad", canvas);
    numbers->ShowFloatingText("No Video available", 0.5f, -1.0f, row);
    numbers->ShowNumberIcon("UI/ui_refinestone", "+1", 0.0f, 1.0f);
    auto* floating = row->getComponentInChildren<FloatingText>();
    ASSERT_NE(floating, nullptr);
    EXPECT_FALSE(floating->isavailable);
    EXPECT_EQ(floating->thisText->text, "No Video available");
    EXPECT_EQ(floating->gameObject()->worldPosition(), Vec3(0.5f, -1.0f, 0.0f));

    numbers->ShowFloatingText("Second", 0, 0);
    EXPECT_EQ(numbers->floatingPoolSize(), 2u) << "the first is still in use";
    frames(70, dt);
    EXPECT_TRUE(floating->isavailable);
    EXPECT_FALSE(floating->gameObject()->activeSelf());
    // The text rises by 0.5 in world units, from y = -1.0 to y = -0.5.
    EXPECT_NEAR(floating->gameObject()->worldPosition().y, -0.5f, 1e-4f);

    // Both floating texts are free now. The pool gives out the first again, and since no parent is
    // passed, it moves from the row to the manager.
    numbers->ShowFloatingText("Again", 0, 0);
    EXPECT_EQ(numbers->floatingPoolSize(), 2u);
    EXPECT_EQ(floating->gameObject()->parent(), numbers->gameObject()) << "moved under the new parent";
    EXPECT_EQ(floating->thisText->text, "Again");

    frames(70, dt);
    numbers->ShowNumberIcon("UI/ui_refinestone", "+2", 0.0f, 1.0f);
    // The first icon has long faded, so "+2" is written into the same entry and the pool stays at
    // 1.
    EXPECT_EQ(numbers->iconPoolSize(), 1u);
    auto* icon = numbers->gameObject()->getComponentInChildren<NumberIcon>();
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->thisText->text, "+2");
    EXPECT_FALSE(icon->isavailable);
}
