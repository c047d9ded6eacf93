/*
 * Checks the grille engine against worked examples and hand-computed geometry, driving a TMriezka
 * through EngineFixture's text boxes, images and check boxes. Most tests call StartUp or SetSize
 * first, because SetSize rebuilds the cell map that every click, turn and random fill edits. The
 * text tests then set one box's lines and call Refresh, which transposes them through the holes
 * and writes both boxes. Rotated, HoleSequence, Encipher, Decipher and RandomGrille are also
 * checked on their own, and drawing is checked through the calls the recording canvases keep.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/cell_text.h"
#include "engine/editing.h"
#include "engine/transposition.h"
#include "fakes.h"
#include "table_rows.h"

namespace grille {
namespace {

using testing::EngineFixture;

// A press on cell (x, y) of one small view; view is that view's index 0 to 3, and the pressed cell
// gets it as its position, as GrilleEditing checks.
struct Click {
  int x, y, view;
};

// Presses the middle of cell (x, y) of a small view.
void ClickOn(TMriezka& engine, Click c) {
  // Aims at the cell's middle, so the pixel maps back to (x, y) whatever the cell side.
  const int side = engine.CellSide();
  engine.ClickCell(c.x * side + side / 2, c.y * side + side / 2, c.view);
}

struct WorkedExample {
  const char* name;
  int n;
  std::vector<Click> clicks;
  std::vector<std::vector<int>> map;  // empty: not checked
  std::vector<std::string> source;
  bool encrypting;
  std::string plainShown, cipherShown;
};

class WorkedExamples : public ::testing::TestWithParam<WorkedExample> {};

TEST_P(WorkedExamples, TransposeThroughTheClickedGrille) {
  const WorkedExample& ex = GetParam();
  EngineFixture f;
  f.StartUp();
  f.engine.FEncrypting = ex.encrypting;
  f.engine.SetSize(ex.n);
  // The clicks use views 0 or 1, so each orbit's cells get positions counted from that view.
  for (const Click& c : ex.clicks) ClickOn(f.engine, c);
  if (!ex.map.empty()) {
    EXPECT_EQ(testing::RowsOf(f.engine.FCells), ex.map);
  }
  (ex.encrypting ? f.plainMemo : f.cipherMemo).lines = ex.source;
  f.Refresh();
  EXPECT_EQ(f.plainMemo.lines, std::vector<std::string>{ex.plainShown});
  EXPECT_EQ(f.cipherMemo.lines, std::vector<std::string>{ex.cipherShown});
  // After Refresh, FPlainText holds exactly n*n bytes, 16 for n = 4 and 25 for n = 5, however
  // short the source was.
  EXPECT_EQ(f.engine.FPlainText.size(), 16u + 9u * (ex.n == 5));
}

// Four clicks in view 0 open one cell in each of the four orbits of a 4 by 4 grid, so every cell
// gets a position.
const std::vector<Click> kExample1Clicks = {{0, 0, 0}, {2, 0, 0}, {1, 1, 0}, {0, 2, 0}};
const std::vector<std::vector<int>> kExample1Map = {{0, 1, 0, 1}, {3, 0, 1, 2}, {0, 3, 2, 1}, {3, 2, 3, 2}};
// Two clicks open only two orbits and leave eight cells closed at -1, which gives the incomplete
// cases.
const std::vector<Click> kExample2Clicks = {{0, 0, 0}, {1, 1, 0}};
const std::vector<std::vector<int>> kExample2Map = {{0, -1, -1, 1}, {-1, 0, 1, -1}, {-1, 3, 2, -1}, {3, -1, -1, 2}};

// In IncompleteDecrypt the holes put A at 0, F at 5, D at 3 and G at 6. Closed positions 1, 2 and
// 4 keep the padded cipher's bytes F, D and a blank, so the box shows AFDD FG once the trailing
// blanks are trimmed. In OddCentreReadOnce the centre M and U at (0,4) share position 0, and A, E
// and Y follow.
INSTANTIATE_TEST_SUITE_P(
    Engine, WorkedExamples,
    ::testing::Values(
        WorkedExample{"CompleteEncrypt",
                      4,
                      kExample1Clicks,
                      kExample1Map,
                      {"ABCDEFGHIJKLMNOP"},
                      true,
                      "ABCDEFGHIJKLMNOP",
                      "ACFIBDGLHKNPEJMO"},
        WorkedExample{"CompleteDecrypt",
                      4,
                      kExample1Clicks,
                      kExample1Map,
                      {"ACFIBDGLHKNPEJMO"},
                      false,
                      "ABCDEFGHIJKLMNOP",
                      "ACFIBDGLHKNPEJMO"},
        WorkedExample{"IncompleteEncryptJoinsLines",
                      4,
                      kExample2Clicks,
                      kExample2Map,
                      {"ABCD", "EFGH"},
                      true,
                      "ABCDEFGH",
                      "AFDG"},
        WorkedExample{
            "IncompleteDecryptKeepsClosedBytes", 4, kExample2Clicks, kExample2Map, {"AFDG"}, false, "AFDD FG", "AFDG"},
        WorkedExample{"OddCentreReadOnce",
                      5,
                      {{0, 0, 1}},
                      {},
                      {"ABCDEFGHIJKLMNOPQRSTUVWXY"},
                      true,
                      "ABCDEFGHIJKLMNOPQRSTUVWXY",
                      "MUAEY"}),
    [](const auto& info) { return std::string(info.param.name); });

// StartUp reads the upper box only: its line is padded with blanks to 8 * 8 = 64 bytes, and the
// lower box keeps its own line.
TEST(EngineStartUp, ReadsTheUpperBoxWithoutWritingBack) {
  EngineFixture f;
  f.StartUp();
  EXPECT_EQ(f.engine.FPlainText, "textzadajvkuseww" + std::string(48, ' '));
  EXPECT_EQ(f.engine.FCipherText, std::string(64, ' '));
  EXPECT_EQ(f.cipherMemo.lines, std::vector<std::string>{"Vystupny text"});
  EXPECT_EQ(f.engine.FDictionaryFile, "data/slovnikSK.txt");
  EXPECT_EQ(f.engine.FTrigramFile, "data/analyzaSK.txt");
  EXPECT_FALSE(f.imageLarge.visible);
  EXPECT_EQ(f.plainMemo.maxLength, 64);
}

TEST(GrilleModel, SetSizeResetsTheGrilleAndOpensAnOddCentre) {
  EngineFixture f;
  f.engine.SetSize(5);
  f.engine.FCells[0][0] = 2;
  // A second SetSize to the same size still resets the map, wiping the 2 at (0, 0) and reopening
  // the centre at position 0.
  f.engine.SetSize(5);
  for (int x = 0; x < 5; ++x)
    for (int y = 0; y < 5; ++y) EXPECT_EQ(f.engine.FCells[x][y], (x == 2 && y == 2) ? 0 : -1);
  // The cipher box is limited to n*n = 25 characters.
  EXPECT_EQ(f.cipherMemo.maxLength, 25);
  f.engine.ClearGrille();
  // ClearGrille closes the centre as well.
  EXPECT_EQ(f.engine.FCells[2][2], -1);
  f.engine.SetSize(4);
  EXPECT_EQ(f.engine.FCells, CellMap(4, -1));
}

TEST(GrilleModel, QuarterTurn) {
  struct Case {
    int n;
    Cell from, to;
  } cases[] = {{4, {0, 0}, {3, 0}}, {4, {3, 0}, {3, 3}}, {4, {3, 3}, {0, 3}}, {4, {1, 0}, {3, 1}},
               {4, {0, 2}, {1, 0}}, {5, {2, 2}, {2, 2}}, {5, {0, 1}, {3, 0}}};
  // Rotated turns a cell a quarter clockwise, (x, y) to (n-1-y, x). For n = 4, (1, 0) goes to (3,
  // 1), and the centre of an odd grid stays put.
  for (const Case& c : cases) EXPECT_EQ(Rotated(c.n, c.from), c.to) << c.n << " " << c.from.x << "," << c.from.y;
  for (int n = kMinSize; n <= kMaxSize; ++n)
    for (int x = 0; x < n; ++x)
      for (int y = 0; y < n; ++y) {
        const Cell c{x, y};
        EXPECT_EQ(Rotated(n, Rotated(n, Rotated(n, Rotated(n, c)))), c);
      }
}

TEST(GrilleModel, BaseBlockHoldsOneCellOfEveryOrbit) {
  for (int n = kMinSize; n <= kMaxSize; ++n) {
    std::set<int> covered;
    for (Cell c : BaseBlockRowByRow(n))
      for (int turn = 0; turn < 4; ++turn, c = Rotated(n, c)) EXPECT_TRUE(covered.insert(TextPosition(n, c)).second);
    // Turning each base-block cell four times hits every text position once, so the block covers
    // all cells but an odd grid's centre: 64 for n = 8, 225 - 1 for n = 15.
    EXPECT_EQ(static_cast<int>(covered.size()), n * n - n % 2) << n;
  }
  // One cell per orbit: 16 = 64 / 4 and 56 = (225 - 1) / 4.
  EXPECT_EQ(BaseBlockSize(8), 16);
  EXPECT_EQ(BaseBlockSize(15), 56);
}

TEST(GrilleEditing, ClickTogglesTheWholeOrbitFromEveryView) {
  const Cell orbit[] = {{1, 0}, {3, 1}, {2, 3}, {0, 2}};
  for (int view = 0; view < 4; ++view) {
    for (const Cell opened : orbit) {
      EngineFixture f;
      f.engine.SetSize(4);
      ClickOn(f.engine, {opened.x, opened.y, view});
      Cell c = opened;
      // The pressed cell gets the view's number, and each further quarter turn adds one, mod 4.
      // Pressed in view 2 at (1, 0), (3, 1) gets 3, (2, 3) gets 0 and (0, 2) gets 1.
      for (int turn = 0; turn < 4; ++turn, c = Rotated(4, c)) EXPECT_EQ(f.engine.FCells.at(c), (view + turn) % 4);
      // A click on another cell of the orbit, in another view, closes it.
      const Cell other = Rotated(4, opened);
      ClickOn(f.engine, {other.x, other.y, (view + 1) % 4});
      // Closing ignores the view: a press on any cell of an open orbit closes all four cells.
      EXPECT_EQ(f.engine.FCells, CellMap(4, -1)) << "view " << view;
    }
  }
}

TEST(GrilleEditing, OddCentre) {
  struct Case {
    const char* name;
    int centreBefore;
    bool fixed;
    int centreAfter;
  } cases[] = {{"closed opens in the clicked view", -1, false, 3},
               {"closed stays closed when fixed", -1, true, -1},
               {"open closes", 1, false, -1},
               {"open closes when fixed", 1, true, -1}};
  for (const Case& c : cases) {
    EngineFixture f;
    f.engine.SetSize(5);
    f.engine.FCells[2][2] = c.centreBefore;
    f.engine.FFixedCentre = c.fixed;
    CellMap expected = f.engine.FCells;
    expected[2][2] = c.centreAfter;
    // The centre is an orbit of its own. A press opens it at the view's position, 3 here, unless
    // FFixedCentre is set, and closes it either way. Every other cell must stay as it was.
    ClickOn(f.engine, {2, 2, 3});
    EXPECT_EQ(f.engine.FCells, expected) << c.name;
  }
}

TEST(GrilleEditing, PressesOutsideTheGridChangeNothing) {
  EngineFixture f;
  f.engine.SetSize(15);  // side 16: the strip from 240 on lies beyond the last cell
  const CellMap before = f.engine.FCells;
  // With side 16, 245 and 249 give column or row 15, one past the last index 14. -20 and -17
  // truncate to -1, so all four presses fall outside.
  for (auto [x, y] : {std::pair{245, 10}, std::pair{10, 249}, std::pair{-20, 10}, std::pair{10, -17}}) {
    f.engine.ClickCell(x, y, 0);
    EXPECT_EQ(f.engine.FCells, before) << x << "," << y;
  }
  f.engine.SetSize(8);
  f.engine.ClickCell(-5, 10, 0);  // truncation toward zero: the column just left maps to 0
  EXPECT_EQ(f.engine.FCells[0][0], 0);
}

TEST(GrilleEditing, RandomGrillesAreCompleteForEverySize) {
  for (bool fixed : {false, true}) {
    for (int n = kMinSize; n <= kMaxSize; ++n) {
      EngineFixture f;
      f.engine.SetSize(n);
      f.engine.FFixedCentre = fixed;
      // SetSize opens an odd centre, so a fixed one is closed by hand first; RandomGrille must
      // then leave it closed.
      if (fixed && n % 2) f.engine.FCells[n / 2][n / 2] = -1;
      f.engine.RandomGrille();
      int perPosition[4] = {};
      for (int x = 0; x < n; ++x)
        for (int y = 0; y < n; ++y) {
          if (IsCentre(n, {x, y})) continue;
          ASSERT_GE(f.engine.FCells[x][y], 0);
          ++perPosition[f.engine.FCells[x][y]];
        }
      // Each position gets an equal share of the outer cells, n*n / 4, for example 6 of the 24 for
      // n = 5.
      for (int count : perPosition) EXPECT_EQ(count, n * n / 4);
      if (n % 2) {
        if (fixed) {
          EXPECT_EQ(f.engine.FCells[n / 2][n / 2], -1);
        } else {
          EXPECT_GE(f.engine.FCells[n / 2][n / 2], 0);
        }
      }
      // HoleSequence has one entry per open cell, so its length is n*n less a closed fixed centre.
      EXPECT_EQ(HoleSequence(f.engine.FCells).size(), static_cast<size_t>(n * n - (fixed && n % 2)));
    }
  }
}

TEST(GrilleEditing, RandomGrillesRepeatAfterEveryStartAndCountTheirDraws) {
  EngineFixture first, second;
  first.engine.SetSize(5);
  second.engine.SetSize(5);
  first.engine.RandomGrille();
  second.engine.RandomGrille();
  // Two fresh engines draw the same grille, so the random source starts from the same state in
  // every engine.
  EXPECT_EQ(first.engine.FCells, second.engine.FCells);
  // Seven draws for N = 5 with a free centre: the eighth draw comes next.
  RandomSource source;
  for (int i = 0; i < 7; ++i) source.Draw(4);
  const int eighth = source.Draw(4);
  CellMap viaEngine(5, -1);
  RandomSource replay;
  // The free RandomGrille with a fresh source must give the engine's grille and leave the source
  // exactly seven draws in.
  RandomGrille(viaEngine, false, replay);
  EXPECT_EQ(viaEngine, first.engine.FCells);
  EXPECT_EQ(replay.Draw(4), eighth);
}

TEST(GrilleEditing, TurnsRelabelPositions) {
  EngineFixture f;
  f.engine.SetSize(5);
  ClickOn(f.engine, {0, 0, 1});
  const CellMap before = f.engine.FCells;
  f.engine.TurnRight();
  // TurnRight relabels cells without moving them: the centre, opened at 0, now reads 3, and (1,
  // 0), outside the clicked orbit, stays closed.
  EXPECT_EQ(f.engine.FCells[2][2], 3);
  EXPECT_EQ(f.engine.FCells[1][0], -1);
  // View r now shows what view r+1 showed.
  for (int x = 0; x < 5; ++x)
    for (int y = 0; y < 5; ++y)
      if (before[x][y] >= 0) {
        EXPECT_EQ(f.engine.FCells[x][y], (before[x][y] + 3) % 4);
      }
  f.engine.TurnLeft();
  EXPECT_EQ(f.engine.FCells, before);
  // Four right turns add 4 * 3 = 12 to each position, which is 0 mod 4.
  for (int i = 0; i < 4; ++i) f.engine.TurnRight();
  EXPECT_EQ(f.engine.FCells, before);
}

TEST(Transposition, WorksOnBytes) {
  EngineFixture f;
  f.StartUp();
  f.engine.SetSize(4);
  f.engine.RandomGrille();
  const std::string word = "čajník";
  // č and í take two bytes each in UTF-8, so the six letters fill 8 of the 16 bytes, and a
  // letter's bytes may be split across the grille.
  ASSERT_EQ(word.size(), 8u);
  f.plainMemo.lines = {word};
  f.Refresh();
  const std::string cipher = f.cipherMemo.lines.at(0);
  // Decrypting the cipher text byte for byte restores the letters.
  f.engine.FEncrypting = false;
  // FCipherText keeps all 16 bytes, blanks included, whatever the box shows.
  f.cipherMemo.lines = {f.engine.FCipherText};
  f.Refresh();
  EXPECT_EQ(f.plainMemo.lines, std::vector<std::string>{word});
}

TEST(Transposition, TextsLongerThanTheGrid) {
  const CellMap complete = [] {
    CellMap cells(4, -1);
    RandomSource random;
    RandomGrille(cells, false, random);
    return cells;
  }();
  const auto holes = HoleSequence(complete);
  const std::string plain = "ABCDEFGHIJKLMNOPxyz";
  const std::string cipher = Encipher(plain, holes, 4);
  // Encipher reads only the first n*n = 16 bytes, so the trailing xyz never reaches the cipher.
  EXPECT_EQ(cipher.size(), 16u);
  EXPECT_EQ(cipher.find_first_of("xyz"), std::string::npos);
  // Bytes past the grid stay in place after the 16 restored ones.
  EXPECT_EQ(Decipher(cipher + "xyz", holes, 4), "ABCDEFGHIJKLMNOPxyz");
}

TEST(Transposition, EmptyAndClosedGrids) {
  const CellMap closed(4, -1);
  // With no holes, Encipher gives n*n blanks, and Decipher returns its input padded to 16: closed
  // cells keep the input's bytes.
  EXPECT_EQ(Encipher(PadToGrid("", 4), HoleSequence(closed), 4), std::string(16, ' '));
  EXPECT_EQ(Decipher("ABCD", HoleSequence(closed), 4), "ABCD" + std::string(12, ' '));
  CellMap odd(5, -1);
  odd[0][0] = 7;  // a value outside 0..3 matches no position
  EXPECT_TRUE(HoleSequence(odd).empty());
}

TEST(Transposition, TrimRemovesBlanksAndControlBytesAtBothEnds) {
  // Tab, CR, LF, blanks and the control bytes 0x01 and 0x1F go at either end, while the inner
  // blank stays.
  EXPECT_EQ(Trim("  \t\r\nAB C\x01 \x1f"), "AB C");
  EXPECT_EQ(Trim(std::string(5, ' ')), "");
  EXPECT_EQ(Trim("\xC4\x8D "), "\xC4\x8D");  // bytes above 0x7F are kept
}

TEST(Transposition, ShowTextsGuardsAgainstChangeEventsDuringTheWrite) {
  EngineFixture f;
  f.StartUp();
  int handled = 0;
  // What the window's text-box handlers do first: nothing while updating.
  auto handler = [&] {
    if (f.engine.FUpdating) return;
    ++handled;
  };
  f.plainMemo.onChange = handler;
  f.cipherMemo.onChange = handler;
  // Each box write raises onChange. FUpdating must be true through all three writes and false
  // afterwards, so the handler counts nothing.
  f.engine.ShowTexts();
  f.engine.ShowPlainText();
  f.engine.ShowCipherText();
  EXPECT_EQ(handled, 0);
  EXPECT_FALSE(f.engine.FUpdating);
  f.plainMemo.AppendLine("x");  // a user's edit does reach the handler
  EXPECT_EQ(handled, 1);
}

TEST(Views, LetterSizesFollowTheGridSize) {
  const int small[] = {19, 18, 17, 16, 15, 13, 12, 10, 10, 9, 8, 7};
  const int enlarged[] = {46, 43, 40, 38, 34, 30, 28, 23, 21, 20, 18, 16};
  for (int n = kMinSize; n <= kMaxSize; ++n) {
    EngineFixture f;
    f.engine.SetSize(n);
    // Both tables are indexed by n - 4. The engine's FFontSize and the small views agree, while
    // the enlarged view uses its own larger size.
    EXPECT_EQ(f.engine.FFontSize, small[n - 4]) << n;
    EXPECT_EQ(f.image270.canvas.fontSize, small[n - 4]) << n;
    EXPECT_EQ(f.imageLarge.canvas.fontSize, enlarged[n - 4]) << n;
  }
}

TEST(Views, GeometryOfAnEightGrid) {
  EngineFixture f;
  f.StartUp();
  const auto& canvas = f.image0.canvas;
  // The letter of cell (2, 1) and the hover mark on cell (0, 0).
  bool letterAt67x33 = false;
  // k is byte 10 of the start-up text, row 1 times 8 plus column 2, so it belongs in cell (2, 1).
  for (const auto& t : canvas.texts) letterAt67x33 |= (t.x == 67 && t.y == 33 && t.text == "k");
  EXPECT_TRUE(letterAt67x33);
  bool hoverMark = false, margin = false;
  for (const auto& r : canvas.rectangles) {
    hoverMark |= (r.x1 == 2 && r.y1 == 2 && r.x2 == 30 && r.y2 == 30 && r.brush == colors::kSkyBlue);
    margin |= (r.x1 == 249 && r.y1 == 0 && r.x2 == 250 && r.brush == colors::kButtonFace);
  }
  EXPECT_TRUE(hoverMark);
  EXPECT_TRUE(margin);
}

// A 5 by 5 grid in 250 pixels gives side 50, so pixel (60, 10) lies in column 1, row 0.
TEST(Views, PointerMovesTouchOnlyTheHoverCells) {
  EngineFixture f;
  f.engine.SetSize(5);  // odd: the centre is repainted too
  f.engine.DrawViews();
  f.engine.SetHoverCell(60, 10);  // cell (1, 0)
  // Forget drops the full drawing, so only the repaint after the move is checked.
  f.image0.canvas.Forget();
  f.engine.EraseHoverMarks();
  f.engine.DrawHoverMarks();
  EXPECT_EQ(f.engine.FHoverX, 1);
  EXPECT_EQ(f.engine.FHoverY, 0);
  const int side = 50;
  std::set<std::pair<int, int>> touched;
  for (const auto& r : f.image0.canvas.rectangles) touched.insert({r.x1 / side, r.y1 / side});
  // Only the hover cell's orbit (1, 0), (4, 1), (3, 4), (0, 3) and the centre are repainted,
  // judged by the cell each rectangle starts in.
  EXPECT_EQ(touched, (std::set<std::pair<int, int>>{{1, 0}, {4, 1}, {3, 4}, {0, 3}, {2, 2}}));
}

TEST(CellText, ShowsWholeLettersAndMarksTheirContinuation) {
  const std::string text =
      "a\xC4\x8D\x8D"
      "\xE2\x82\xAC"         // a, č, a stray byte, €
      "\t\x01\x7F\xC2\x85";  // tab, two control bytes, the control character U+0085
  struct Case {
    size_t pos;
    std::string glyph;
  } cases[] = {{0, "a"},       {1, "\xC4\x8D"}, {2, "\u00B7"}, {3, "\uFFFD"}, {4, "\xE2\x82\xAC"},
               {5, "\u00B7"},  {6, "\u00B7"},   {7, "\u25A1"}, {8, "\u25A1"}, {9, "\u25A1"},
               {10, "\u25A1"}, {11, "\u00B7"},  {12, " "}};
  // Byte 1 starts č and shows the whole letter, and byte 2 continues it and shows a middle dot.
  // Byte 3 is a continuation with no lead and shows the replacement mark. Tab, 0x01, 0x7F and the
  // lead of U+0085 show a white square, and position 12, past the end, shows a blank.
  for (const Case& c : cases) EXPECT_EQ(CellGlyph(text, c.pos), c.glyph) << c.pos;
}

}  // namespace
}  // namespace grille
