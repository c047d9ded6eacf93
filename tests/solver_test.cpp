// The solver library: letters, statistics, scoring, the searches against a
// plain enumeration through the engine, and the query of the exchange.
#include "solver/solver.h"

#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <memory>
#include <random>

#include "engine/editing.h"
#include "engine/transposition.h"
#include "files/file_bytes.h"
#include "files/solver_exchange.h"
#include "solver/dictionary.h"
#include "solver/layout.h"
#include "solver/letters.h"
#include "solver/ngram_model.h"
#include "solver/polish.h"
#include "solver/search.h"
#include "solver/statistics.h"

namespace grille::solver {
namespace {

// Loads each language's model once, from data/analyza<language>.txt under the source folder, and
// keeps it in a static map for every later test. Tests run one after another with it, and the
// models stay alive to the end of the program.
const NgramModel& Model(const std::string& language) {
  static std::map<std::string, std::unique_ptr<NgramModel>> models;
  auto& m = models[language];
  if (!m) {
    const auto file = ReadWholeFile(std::string(GRILLE_SOURCE_DIR) + "/data/analyza" + language + ".txt");
    const auto parsed = ParseStatistics(file.value());
    m = std::make_unique<NgramModel>(NgramModel::FromCounts(parsed.counts.value()));
  }
  return *m;
}

// Encrypts with the engine's hole order, taking the grid size from the map's column count.
std::string Encrypt(const std::string& plain, const CellMap& cells) {
  return Encipher(plain, HoleSequence(cells), cells.size());
}

// A seeded random grille, so each test enciphers the same way on every run. A fixed centre on an
// odd grid forces the centre cell to 0.
CellMap RandomCells(int n, bool fixedCentre, std::uint32_t seed) {
  RandomSource random(seed);
  CellMap cells(n);
  RandomGrille(cells, fixedCentre, random);
  if (fixedCentre && HasCentre(n)) cells[n / 2][n / 2] = 0;
  return cells;
}

// Letters, Slovak ones with diacritics included, are lower-cased. Digits, blanks, punctuation,
// typographic quotes and dashes are dropped.
TEST(Letters, NormalizeKeepsLowerCaseLettersOnly) {
  const std::pair<std::string, std::string> cases[] = {
      {"Hello, World 42!", "helloworld"},
      {"ČAKÁME NA ĽUBU", "čakámenaľubu"},
      {"Ďaleko Ťažko Ňou Ŕ Ĺ Ž Ô Ä", "ďalekoťažkoňouŕĺžôä"},
      {"“quoted” — dash", "quoteddash"},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(NormalizeText(text), expected) << text;
}

// Walks the two-byte UTF-8 code points U+00C0 to U+017F, with lead 0xC0 | cp >> 6 and tail 0x80 |
// (cp & 0x3F). For cp = 0xE1 that gives 0xC3 0xA1. FoldByte only gives the tail, so a letter whose
// lower case falls under another lead byte is skipped; 0x13F (lead 0xC4) and 0x140 (lead 0xC5) are
// such a pair.
TEST(Letters, FoldByteAgreesWithNormalizeForEveryTwoByteLetter) {
  for (std::uint32_t cp = 0xC0; cp < 0x180; ++cp) {
    if (!IsLatinLetter(cp)) continue;
    const std::uint8_t lead = static_cast<std::uint8_t>(0xC0 | (cp >> 6));
    const std::uint8_t tail = static_cast<std::uint8_t>(0x80 | (cp & 0x3F));
    const std::string normalized = NormalizeText(std::string{static_cast<char>(lead), static_cast<char>(tail)});
    if (static_cast<std::uint8_t>(normalized[0]) != lead) continue;  // the pair straddles two lead bytes
    EXPECT_EQ(FoldByte(lead, tail), static_cast<std::uint8_t>(normalized[1])) << std::hex << cp;
  }
}

// Counting order 3 over "abcab" and formatting it must parse back to the same counts and to
// maxOrder 3.
TEST(Statistics, FileRoundTripAndBadLines) {
  NgramCounts counts;
  CountNgrams("abcab", 3, counts);
  const auto parsed = ParseStatistics(FormatStatistics(counts, 1));
  ASSERT_TRUE(parsed.counts);
  EXPECT_EQ(parsed.counts->counts, counts.counts);
  EXPECT_EQ(parsed.counts->maxOrder, 3);
  // The count is the last word; everything before its blank is the n-gram,
  // spaces included.
  const auto spaced = ParseStatistics("# typed text\n  7\ne  5\na b 3\n");
  ASSERT_TRUE(spaced.counts);
  EXPECT_EQ(spaced.counts->counts, (std::unordered_map<std::string, std::uint64_t>{{" ", 7}, {"e ", 5}, {"a b", 3}}));
  // Refused lines: one with no count, one with a word for a count, one that is too long, one whose
  // n-gram before the blank is empty (" 3"), and one whose count overflows. A file of comments
  // alone has no n-gram at all.
  const std::pair<const char*, const char*> bad[] = {{"abc\n", "line 1 "},
                                                     {"# counts\nab x\n", "line 2 "},
                                                     {"a 1\r\nb 2\r\nabcdef 3\r\n", "line 3 "},
                                                     {"a 1\n 3\n", "line 2 "},
                                                     {"a 99999999999999999999999\n", "line 1 "},
                                                     {"# only a comment\n", "no n-gram"}};
  for (const auto& [file, reason] : bad) {
    const auto parsed = ParseStatistics(file);
    EXPECT_FALSE(parsed.counts) << file;
    EXPECT_NE(parsed.error.find(reason), std::string::npos) << parsed.error;
  }
}

TEST(Statistics, ABadLineHasTheSameNumberUnderEveryLineEnd) {
  for (const std::string end : {"\n", "\r\n", "\r"}) {
    const auto parsed = ParseStatistics("# counts" + end + "a 1" + end + "ab x" + end + "b 2" + end);
    EXPECT_FALSE(parsed.counts);
    EXPECT_EQ(parsed.error.rfind("line 3 ", 0), 0u) << parsed.error;
  }
}

// Blanks at the end score higher than blanks in the middle, real words beat a random string, and
// case does not change the score.
TEST(Model, PaddingBelongsAtTheEnd) {
  const NgramModel& m = Model("EN");
  EXPECT_GT(m.Score("thequickbrownfox  "), m.Score("thequick  brownfox"));
  EXPECT_GT(m.Score("thequickbrownfox"), m.Score("xqzjvkwbrtfoxhqu"));
  EXPECT_DOUBLE_EQ(m.Score("THEQUICKBROWNFOX"), m.Score("thequickbrownfox"));
}

// Words may end with CRLF or LF and match whatever the case of the text. The expected values show
// the longer "svetlo" counting more than "svet", and text with no words scoring 0.
TEST(Dictionary, CoverageCountsNonOverlappingWords) {
  const auto d = Dictionary::FromWordList("ahoj\r\nsvet\nako\nsvetlo\nČaj\nx\n");
  ASSERT_TRUE(d);
  const std::pair<std::string, double> cases[] = {{"ahojsvet", 4}, {"ahojsvetlo", 6}, {"xxakoxx", 1},
                                                  {"ČAJ", 2},      {"qqqq", 0},       {"", 0}};
  for (const auto& [text, coverage] : cases) EXPECT_EQ(d->Coverage(text), coverage) << text;
  EXPECT_FALSE(Dictionary::FromWordList("a\nbc\n"));
}

// The worked example of the grille code: digits 0 1 2 3 for N = 4.
TEST(Layout, CodeBuildsTheDocumentedMapAndBack) {
  // Cells are indexed [x][y], column first, while the table is written row by row, so rows[y][x]
  // is compared.
  const GrilleLayout layout(4, false);
  const Grille g{{0, 1, 2, 3}, 0};
  const CellMap cells = layout.Cells(g);
  const int rows[4][4] = {{0, 1, 3, 1}, {2, 3, 0, 2}, {0, 2, 1, 0}, {3, 1, 3, 2}};
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) EXPECT_EQ(cells[x][y], rows[y][x]) << x << "," << y;
  EXPECT_EQ(layout.Code(g), "0123");
  // At N = 5 a free centre appends its digit to the code, and a fixed centre leaves it out.
  EXPECT_EQ(GrilleLayout(5, false).Code({{0, 1, 2, 3, 0, 1}, 2}), "0123012");
  EXPECT_EQ(GrilleLayout(5, true).Code({{0, 1, 2, 3, 0, 1}, 0}), "012301");
}

// The searches' own plain texts are the engine's, for every convention.
TEST(Layout, FastPlainTextIsTheEnginesForEveryConvention) {
  // The fast reading into a reused buffer must match PlainText, and enciphering it back with the
  // engine must give the cipher. This holds for odd and even N, both conventions and both turns.
  std::mt19937 random(5);
  for (int n : {5, 6, 17})
    for (const Convention c : {Convention::kRead, Convention::kWrite})
      for (const Turn t : {Turn::kClockwise, Turn::kAnticlockwise}) {
        const GrilleLayout layout(n, false, c, t);
        std::string cipher(n * n, ' ');
        for (auto& b : cipher) b = static_cast<char>('a' + random() % 26);
        Grille g;
        for (int o = 0; o < layout.orbitCount(); ++o) g.orbitValues.push_back(static_cast<std::uint8_t>(random() % 4));
        g.centre = static_cast<int>(random() % layout.centreChoices());
        std::string fast;
        layout.FastPlainText(cipher, g, fast);
        EXPECT_EQ(fast, layout.PlainText(cipher, g)) << n << " " << static_cast<int>(c) << static_cast<int>(t);
        EXPECT_EQ(grille::Encrypt(fast, layout.Cells(g), c, t), cipher);
      }
}

// Every grille of a small size through the engine; the exhaustive search
// must reach the best score there is, whatever its bound cut.
struct SmallCase {
  const char* name;
  int n;
  bool fixedCentre;
  const char* plain;
};

// Lets gtest print a case by its name instead of its bytes.
void PrintTo(const SmallCase& c, std::ostream* os) {
  *os << c.name;
}

class ExhaustiveSearchCases : public ::testing::TestWithParam<SmallCase> {};

TEST_P(ExhaustiveSearchCases, FindsTheBestGrilleAndThePlainText) {
  const auto [name, n, fixedCentre, plainText] = GetParam();
  const NgramModel& model = Model("EN");
  const std::string plain = PadToGrid(plainText, n);
  const GrilleLayout layout(n, fixedCentre);
  const std::string cipher = Encrypt(plain, RandomCells(n, fixedCentre, 7));

  // -1e300 marks that no enumeration was done.
  double best = -1e300;
  // Only up to six orbits are enumerated: N = 4 has four and N = 5 has six, while N = 6 (nine) and
  // N = 7 (twelve) check the plain text alone.
  if (layout.orbitCount() <= 6) {
    Grille g{std::vector<std::uint8_t>(layout.orbitCount(), 0), 0};
    // Every grille is one number, with two bits per orbit value and the bits above them for the
    // centre. At N = 5 with a free centre that is 4^6 · 4 = 16384 grilles.
    const int total = (1 << (2 * layout.orbitCount())) * layout.centreChoices();
    for (int code = 0; code < total; ++code) {
      for (int o = 0; o < layout.orbitCount(); ++o) g.orbitValues[o] = (code >> (2 * o)) & 3;
      g.centre = code >> (2 * layout.orbitCount());
      best = std::max(best, model.Score(layout.PlainText(cipher, g)));
    }
  }
  SolveRequest r;
  r.size = n;
  r.cipher = cipher;
  r.search = SearchMode::kExhaustive;
  r.fixedCentre = fixedCentre;
  r.threads = 2;
  r.model = &model;
  const SolveResult result = Solve(r);
  EXPECT_EQ(result.plainText, plain);
  EXPECT_EQ(result.plainText, layout.PlainText(cipher, result.grille));
  if (best > -1e300) {
    EXPECT_NEAR(result.score, best, 1e-6);
  }
}

INSTANTIATE_TEST_SUITE_P(Sizes, ExhaustiveSearchCases,
                         ::testing::Values(SmallCase{"N4", 4, false, "attackatdawnnow"},
                                           SmallCase{"N5FreeCentreTyped", 5, false, "Meet me at the bridge."},
                                           SmallCase{"N5FixedCentreTyped", 5, true, "Meet me at the bridge."},
                                           SmallCase{"N6", 6, false, "thekingwillarriveonmondaymorning"},
                                           SmallCase{"N7FixedCentre", 7, true,
                                                     "wewillholdthenorthernpassuntilthesecond"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The bound must hold for models of every order, the letters placed from
// the back included; without a seed, nothing but the bound stands between
// the search and a wrong answer.
TEST(ExhaustiveSearch, ModelsOfEveryOrderReachTheBestScore) {
  // N = 5 has six orbits and four centre values, so 4 · 4096 codes cover every grille, and the
  // centre is code >> 12.
  const GrilleLayout layout(5, false);
  const std::string cipher = Encrypt("meetmeatthebridgetonight", RandomCells(5, false, 9));
  for (int order = 1; order <= 3; ++order) {
    NgramCounts counts;
    // Models of order 1, 2 and 3 are each built from one short sentence, so the bound is tested on
    // sparse statistics.
    CountNgrams(NormalizeText("We shall meet at the bridge tonight, then go on to the gate at dawn."), order, counts);
    const NgramModel model = NgramModel::FromCounts(counts);
    double best = -1e300;
    Grille g{std::vector<std::uint8_t>(6, 0), 0};
    for (int code = 0; code < 4 * 4096; ++code) {
      for (int o = 0; o < 6; ++o) g.orbitValues[o] = (code >> (2 * o)) & 3;
      g.centre = code >> 12;
      best = std::max(best, model.Score(layout.PlainText(cipher, g)));
    }
    SearchControl control;
    control.threads = 2;
    // The search starts from no grille with a score of minus infinity, so the bound alone prunes.
    const Candidate none{{}, -std::numeric_limits<double>::infinity()};
    EXPECT_NEAR(ExhaustiveSearch(layout, cipher, model, none, control).score, best, 1e-6) << "order " << order;
  }
}

TEST(ExhaustiveSearch, DictionaryScoringReachesTheBestCoverage) {
  const auto d = Dictionary::FromWordList("attack\ndawn\nnow\nthe\nat\n");
  const GrilleLayout layout(4, false);
  const std::string plain = "attackatdawnnow ";
  const std::string cipher = Encrypt(plain, RandomCells(4, false, 3));
  // Four orbits at N = 4 give 256 grilles. Every one is scored by dictionary coverage to find the
  // best.
  double best = 0;
  for (int code = 0; code < 256; ++code) {
    const Grille g{
        {std::uint8_t(code & 3), std::uint8_t((code >> 2) & 3), std::uint8_t((code >> 4) & 3), std::uint8_t(code >> 6)},
        0};
    best = std::max(best, d->Coverage(layout.PlainText(cipher, g)));
  }
  SolveRequest r;
  r.size = 4;
  r.cipher = cipher;
  r.search = SearchMode::kExhaustive;
  r.scoring = Scoring::kDictionary;
  r.model = &Model("EN");
  r.dictionary = &*d;
  const SolveResult result = Solve(r);
  EXPECT_EQ(result.score, best);
  EXPECT_EQ(d->Coverage(result.plainText), best);
}

struct PolishCase {
  const char* name;
  int n;
  bool fixedCentre;
};

class PolishCases : public ::testing::TestWithParam<PolishCase> {};

// Random orbit values of 0 to 3 and a centre below centreChoices().
Grille RandomGrilleValues(const GrilleLayout& layout, std::mt19937& random) {
  Grille g;
  for (int o = 0; o < layout.orbitCount(); ++o) g.orbitValues.push_back(static_cast<std::uint8_t>(random() % 4));
  g.centre = static_cast<int>(random() % layout.centreChoices());
  return g;
}

// Random moves of one or two units (the centre among them) from a grille
// that is adopted now and then: each rescoring from the first changed cell
// must be the sum that scoring the whole deciphered text gives.
TEST_P(PolishCases, RescoringFromTheFirstChangedCellEqualsScoringTheWholeText) {
  const auto [name, n, fixedCentre] = GetParam();
  const GrilleLayout layout(n, fixedCentre);
  const NgramModel& model = Model("SK");
  const std::string cipher = PadToGrid("prišielvidelzvíťazilaleponočidošielpodožďomdomovnavečeru", n).substr(0, n * n);
  std::mt19937 random(static_cast<std::uint32_t>(n));
  Grille current = RandomGrilleValues(layout, random);
  PrefixRescoring moves(layout, cipher, model, current);
  auto wholeText = [&](const Grille& g) { return model.Score(layout.PlainText(cipher, g)); };
  ASSERT_EQ(moves.score(), wholeText(current));
  // The units a move may change: every orbit, plus the centre when it is free.
  const int units = layout.orbitCount() + (layout.freeCentre() ? 1 : 0);
  for (int move = 0; move < 300; ++move) {
    Grille g = current;
    // Even moves change one unit and odd moves change two. Changing the same unit twice is
    // allowed.
    for (int changed = 0; changed < 1 + move % 2; ++changed) {
      const int unit = static_cast<int>(random() % units);
      if (unit < layout.orbitCount())
        g.orbitValues[unit] = static_cast<std::uint8_t>(random() % 4);
      else
        g.centre = static_cast<int>(random() % 4);
    }
    ASSERT_EQ(moves.Rescore(g, -std::numeric_limits<double>::infinity()), wholeText(g)) << "move " << move;
    // A bound equal to the true score is not beaten, so Rescore must give up on the grille.
    const auto bounded = moves.Rescore(g, wholeText(g));
    EXPECT_FALSE(bounded) << "a score that does not beat the bound is given up, move " << move;
    // Every third move is adopted, so later moves are rescored from a new base, and the kept score
    // must match it.
    if (move % 3 == 0) {
      moves.Adopt(g);
      current = g;
      ASSERT_EQ(moves.score(), wholeText(g)) << "move " << move;
    }
  }
}

// The polish ends on the same grille and score whichever way it rescores.
TEST_P(PolishCases, EndsWhereRescoringTheWholeTextEnds) {
  const auto [name, n, fixedCentre] = GetParam();
  const GrilleLayout layout(n, fixedCentre);
  const NgramModel& model = Model("EN");
  const std::string plain =
      PadToGrid("inthebeginningwasthewordandthewordwaswithgodandthewordwasgodthesamewas", n).substr(0, n * n);
  const CellMap cells = RandomCells(n, fixedCentre, 5);
  const std::string cipher = Encrypt(plain, cells);
  std::mt19937 random(static_cast<std::uint32_t>(n) + 1);
  for (int start = 0; start < 3; ++start) {
    const Grille g = RandomGrilleValues(layout, random);
    const Candidate from{g, model.Score(layout.PlainText(cipher, g))};
    FullRescoring whole([&](const Grille& h) { return model.Score(layout.PlainText(cipher, h)); });
    PrefixRescoring prefix(layout, cipher, model, g);
    // The same start polished with whole-text scoring and with prefix rescoring must end on an
    // identical grille and score.
    const Candidate expected = Polish(layout, whole, from, nullptr, std::nullopt);
    const Candidate got = Polish(layout, prefix, from, nullptr, std::nullopt);
    EXPECT_EQ(got.grille, expected.grille) << "start " << start;
    EXPECT_EQ(got.score, expected.score) << "start " << start;
  }
}

INSTANTIATE_TEST_SUITE_P(Sizes, PolishCases,
                         ::testing::Values(PolishCase{"N4", 4, false}, PolishCase{"N5FreeCentre", 5, false},
                                           PolishCase{"N5FixedCentre", 5, true}, PolishCase{"N8", 8, false},
                                           PolishCase{"N11FreeCentre", 11, false},
                                           PolishCase{"N11FixedCentre", 11, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// One heuristic case: language, size, the plain text, and the convention and turn used to encrypt
// it.
struct HeuristicCase {
  const char* name;
  const char* language;
  int n;
  const char* plain;
  Convention convention = Convention::kRead;
  Turn turn = Turn::kClockwise;
  bool any = false;  // the solver is not told the convention and the turn
};

void PrintTo(const HeuristicCase& c, std::ostream* os) {
  *os << c.name;
}

class HeuristicSearchCases : public ::testing::TestWithParam<HeuristicCase> {};

TEST_P(HeuristicSearchCases, RecoversThePlainText) {
  const HeuristicCase& c = GetParam();
  const int n = c.n;
  // Texts longer than the grid are cut to n·n bytes after padding.
  const std::string plain = PadToGrid(c.plain, n).substr(0, n * n);
  const CellMap cells = RandomCells(n, false, 11);
  SolveRequest r;
  r.size = n;
  r.cipher = grille::Encrypt(plain, cells, c.convention, c.turn);
  r.threads = 2;
  r.model = &Model(c.language);
  // When any is set, the request carries the defaults and the any flags. The result must still
  // report the convention and turn that really encrypted the text.
  r.convention = c.any ? Convention::kRead : c.convention;
  r.turn = c.any ? Turn::kClockwise : c.turn;
  r.anyConvention = r.anyTurn = c.any;
  const SolveResult result = Solve(r);
  EXPECT_EQ(result.plainText, plain);
  EXPECT_EQ(result.convention, c.convention);
  EXPECT_EQ(result.turn, c.turn);
  // The code is the grille that decrypts the cipher under the same options.
  EXPECT_EQ(result.code, GrilleLayout(n, false, c.convention, c.turn).Code(result.grille));
  // Decoding the returned code with the engine and decrypting must give back the plain text.
  EXPECT_EQ(grille::Decrypt(r.cipher, DecodeGrilleCode(result.code, n, false), c.convention, c.turn), plain);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, HeuristicSearchCases,
    ::testing::Values(
        HeuristicCase{"EnglishN8Padded", "EN", 8, "andthelordspokeuntomosessayingspeakuntothechildrenofisrael"},
        HeuristicCase{"SlovakN9", "SK", 9, "súborsanepodarilootvoriťpretoženeexistujealebonemáteprístupovéprávazadaj"},
        HeuristicCase{"EnglishN11", "EN", 11,
                      "inthebeginningwasthewordandthewordwaswithgodandthewordwasgodthesamewasinthebeginningwith"
                      "godallthingsweremadethroughhim"},
        HeuristicCase{"SlovakN15UpperCase", "SK", 15,
                      "ČAKÁMENAVÁSPRIMOSTEOPOLNOCIPRINESTEMAPUAKĽÚČEODTRINÁSTEJKOMNATYNIKOMUNEHOVORTEKAMIDETEAŽ"
                      "DORÁNASAVRÁTIMESPOLUVŠETCISPRÁVYPOSIELAJTELENCEZDÔVERYHODNÉHOPOSLAHESLOOSTÁVATAKÉISTÉ"
                      "AKBYSTESANEVRÁTILIDOPIATKUPOŠLITESPRÁVUBRATOVIVOVIEDNI"},
        // As people type: capitals, spaces, punctuation; and a text that
        // fills only part of its grid.
        HeuristicCase{"EnglishTypedN12", "EN", 12,
                      "It was the best of times, it was the worst of times; it was the age of wisdom, it was the "
                      "age of foolishness. We had everything before us."},
        HeuristicCase{"SlovakTypedShortN11", "SK", 11,
                      "Súbor sa nepodarilo otvoriť, pretože neexistuje. Skúste to znova, prosím."},
        // Other tools' conventions, given and found.
        HeuristicCase{"EnglishWrittenN10", "EN", 10,
                      "andthelordspokeuntomosessayingspeakuntothechildrenofisraelandsayuntothemwhenyecomeinto",
                      Convention::kWrite},
        HeuristicCase{"EnglishAnticlockwiseN9", "EN", 9,
                      "inthebeginningwasthewordandthewordwaswithgodandthewordwasgodthesame", Convention::kRead,
                      Turn::kAnticlockwise},
        HeuristicCase{"EnglishWrittenAnticlockwiseFoundN10", "EN", 10,
                      "Then the king said to his servants: bring me the scroll, and read it to me at dawn.",
                      Convention::kWrite, Turn::kAnticlockwise, true},
        // Beyond the window's largest grid.
        HeuristicCase{"EnglishTypedN17", "EN", 17,
                      "The wind rose in the night and the sea ran high, so that by morning the little boat had "
                      "been carried far from the coast. Nobody on board could say where they were, and the "
                      "captain, who had not slept, sat at the table with his charts and said nothing at all."}),
    [](const auto& info) { return std::string(info.param.name); });

// The stop flag is already set before Solve runs.
TEST(Solve, AStopReturnsAGrilleAtOnce) {
  const std::atomic<bool> stop{true};
  SolveRequest r;
  r.size = 10;
  r.cipher = "shorttextpaddedwithblanks";
  r.search = SearchMode::kExhaustive;
  r.model = &Model("EN");
  r.stop = &stop;
  const SolveResult result = Solve(r);
  const GrilleLayout layout(10, false);
  // N = 10 has 25 orbits, so even a stopped search returns a full 25-digit code.
  EXPECT_EQ(result.code.size(), 25u);
  // The 25-byte cipher is padded to the 100 cells of the grid, and the plain text returned is that
  // padded cipher read through the grille returned.
  EXPECT_EQ(result.plainText, layout.PlainText(PadToGrid(r.cipher, 10), result.grille));
}

}  // namespace
}  // namespace grille::solver
