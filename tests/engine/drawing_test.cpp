/*
 * Renders small scenes offscreen and checks sampled colours, text layout and clip playback. Two
 * Offscreen objects can look at one scene: one that has followed it frame by frame and one that
 * draws it for the first time, which exposes errors in partial redrawing. The expected positions
 * assume a screen of 1280 by 720, so its centre is at 640, 360.
 */
#include "engine/effects/part_animator.h"
#include "engine/effects/tween.h"
#include "engine/graphics/offscreen.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "support/game_test.h"

namespace {

using engine::Color;

using Drawing = GameTest;

constexpr Color kRed{1, 0, 0}, kBlack{0, 0, 0};

TEST_F(Drawing, DrawingOnlyTheChangesGivesTheSamePictureAsDrawingAfresh) {
  LoadScene(R"(<Solid color="#000000"/><Image id="coin" picture="kit/coin" pos="-200 0"/>
               <Image prefab="panel" size="300 200"><Text id="text" style="title" value="Bingo"/></Image>)");
  engine::Offscreen running;
  running.DrawFrame();
  engine::Tween::Move(NodeWithId("coin"), {800, 400}, 0.5F);
  for (int frame = 0; frame < 40; ++frame) {
    // The text changes in each frame while the coin moves, so digits or coin edges that were not
    // cleared would pile up in the running picture.
    Get<ui::Text>("text").SetNumber(frame);
    Step();
    running.DrawFrame();
  }
  Step();
  EXPECT_FALSE(running.DrawFrame()) << "nothing changed";
  engine::Offscreen fresh;
  // The sampled area takes in the coin's start at 440, 360, its end at 800, 400 and the text
  // between them.
  for (int x = 380; x < 900; x += 3) {
    for (int y = 300; y < 460; y += 3) ASSERT_EQ(running.ColorAt(x, y), fresh.ColorAt(x, y)) << x << " " << y;
  }
}

TEST_F(Drawing, APictureThatIsZoomedFadedAndTintedOnTheMoveLooksAsItWillAtRest) {
  for (const std::string picture : {"kit/glow", "backdrops/garden_soft"}) {
    LoadScene(
        R"(<Solid color="#000000"/><Image id="moving" color="#FF8000" alpha="0.5" size="900 600" picture=")" +
        picture + R"("/>)");
    engine::Offscreen running, atRest;
    // This draws a first frame at the old scale, so the next one shows a picture in motion.
    running.ColorAt(0, 0);
    NodeWithId("moving").SetScale(engine::Vec2(1.5F));
    ASSERT_TRUE(running.DrawFrame());
    EXPECT_NEAR(atRest.ColorAt(640, 360).b, 0, 0.01) << picture;
    // At half alpha over black, full red can reach 0.5 at most, and the range accepted is 0.19 to
    // 0.51. The tint has no blue, so none may show.
    EXPECT_NEAR(atRest.ColorAt(640, 360).r, 0.35, 0.16) << picture;
    for (int x = 0; x < 1280; x += 71) {
      for (int y = 0; y < 720; y += 31) {
        // DrawnColorAt reads the frame that was drawn on the move, without drawing it again at
        // rest. A small difference is allowed, about 10 steps of 255.
        ASSERT_NEAR(running.DrawnColorAt(x, y).r, atRest.ColorAt(x, y).r, 0.04) << picture << x << " " << y;
      }
    }
  }
}

TEST_F(Drawing, FillsClipsAndGroupAlphaCutWhatIsShown) {
  LoadScene(R"(<Solid color="#000000"/>
    <Image picture="kit/disc" color="#FF0000" anchor="top-left" size="200" fill="clockwise" amount="0.25"/>
    <Image picture="kit/disc" color="#FF0000" anchor="top-right" size="200" fill="up" amount="0.5"/>
    <Node size="100" clip="true"><Solid color="#FF0000" size="300"/></Node>
    <Node anchor="bottom" size="100" alpha="0.5"><Solid color="#FF0000"/></Node>)");
  engine::Offscreen screen;
  // A quarter clockwise from the top leaves only the upper right of the disc centred at 100, 100.
  EXPECT_GT(screen.ColorAt(140, 60).r, 0.95);
  EXPECT_EQ(screen.ColorAt(140, 140), kBlack);
  EXPECT_EQ(screen.ColorAt(60, 60), kBlack);
  // Filled upwards by half, the second disc shows below its centre at y 100 and not above it.
  EXPECT_GT(screen.ColorAt(1180, 150).r, 0.95);
  EXPECT_EQ(screen.ColorAt(1180, 50), kBlack);
  // The clipping node spans x 590 to 690, though the solid inside it is 300 wide.
  EXPECT_EQ(screen.ColorAt(689, 360), kRed);
  EXPECT_EQ(screen.ColorAt(691, 360), kBlack);
  EXPECT_NEAR(screen.ColorAt(640, 700).r, 0.5, 0.01);
}

TEST_F(Drawing, TextWrapsAndShrinksBeforeItOverflowsAndKnowsItsLinks) {
  LoadScene(R"(<Text id="shrunk" value="A rather long label" fontSize="40" size="200 50"/>
    <Text id="wrapped" value="one two three four five six" minSize="24" wrap="true" size="200 100"/>
    <Text id="cramped" value="one two three four five six" minSize="24" size="200 100"/>
    <Text id="tags" value="&lt;b>a&lt;/b> &lt; &lt;color=nonesuch>&lt;link=&quot;x&quot;>here&lt;/link>" size="600 50"/>)");
  // The same words at the same smallest size fit once they may wrap and overflow when they may
  // not; the first label fits by shrinking alone.
  EXPECT_FALSE(Get<ui::Text>("shrunk").Overflows());
  EXPECT_FALSE(Get<ui::Text>("wrapped").Overflows());
  EXPECT_TRUE(Get<ui::Text>("cramped").Overflows());
  auto& tags = Get<ui::Text>("tags");
  // Known tags vanish, while a lone bracket and a colour of unknown name stay as plain text.
  EXPECT_EQ(tags.ShownText(), "a < <color=nonesuch>here");
  EXPECT_EQ(tags.LinkAt(tags.FirstLinkPlace().value()), "x");
  EXPECT_EQ(tags.LinkAt({500, 360}), "");
  // The first byte opens a sequence that the space breaks off, so it becomes the replacement
  // character; the four bytes after it are whole and survive.
  tags.SetText("bad \xC3 \xF0\x9F\x8C\xB8");
  EXPECT_EQ(tags.ShownText(), "bad \uFFFD \U0001F338");
}

TEST_F(Drawing, AClipMovesItsPartsAndPassesEachCueOnceALoop) {
  LoadScene(R"(<PartAnimator id="puppet" size="100"><Image id="arm" picture="kit/coin"/>
    <Clip id="wave" length="1"><Track part="arm" property="angle" keys="0 0, 1 90"/><Cue id="up" at="0.5"/></Clip>
    <Skin id="spring" parts="arm" pictures="kit/flower"/></PartAnimator>)");
  auto& puppet = Get<engine::PartAnimator>("puppet");
  std::string cues;
  puppet.OnCue.Subscribe(&puppet, [&](const std::string& cue) { cues += cue; });
  puppet.Play("wave", true);
  puppet.SetSkin("spring");
  Wait(2.25);
  puppet.SetFrozen(true);
  Wait(1);
  // The cue at 0.5 is passed at 0.5 and 1.5. The next would come at 2.5, but the clip is frozen at
  // 2.25.
  EXPECT_EQ(cues, "upup");
  // A quarter into the third loop, an even turn would be at 22.5 degrees. The expected angle fits
  // a cosine ease: 90 * (1 - cos 45°) / 2 = 13.18.
  EXPECT_NEAR(NodeWithId("arm").Angles().z, 13.2, 0.1);
  EXPECT_EQ(Get<ui::Image>("arm").GetPicture().Name(), "kit/flower");
}

}  // namespace
