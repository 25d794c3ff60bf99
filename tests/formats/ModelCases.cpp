// The model files of the reader tests, with their known optima or the messages that refuse them.

#include "ModelCases.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace {

// The text stops after the RHS section, without ENDATA, so that a BOUNDS section can still be put
// behind it; alone it is not a complete MPS file. It asks for the most of 5 a + 4 b + 3 c with 2 a
// + 3 b + c at most 4, its three columns standing between the integer markers. Marked columns that
// have no bound of their own are expected to be 0 or 1, so a bound given to c moves the optimum
// and shows how the bound was read.
constexpr const char* kKnapsack =
    "NAME knap\nOBJSENSE MAX\nROWS\n N v\n L w\nCOLUMNS\n MARKER 'MARKER' 'INTORG'\n a v 5 w 2\n b v 4 w 3\n"
    " c v 3 w 1\n MARKER 'MARKER' 'INTEND'\nRHS\n RHS w 4\n";

// `bounds` is either empty or a whole section whose last line ends in a newline, because ENDATA is
// joined straight on and has to begin a line of its own. The first + joins a pointer to a
// std::string, which is why the parameter has to stay a string: two bare literals could not be
// added.
std::string Knapsack(const std::string& bounds) { return kKnapsack + bounds + "ENDATA\n"; }

// This is the whole comment line without its newline. The cases below expect a file that opens
// with it to be read with its criterion negated and its sense turned, and the match is on the
// wording: blanks, a tab or a carriage return after it change nothing, while one more '!' makes it
// an ordinary comment. Rewording it here therefore has to go together with the text the reader
// looks for.
constexpr const char* kNegatedMaximum =
    "* Lintabo: a maximum, written as the minimum of the negated objective";

// The worked task (3 x1 + 5 x2 at most 36, at 2, 6) plus 7, as an export writes its maximum: the minimum of
// the negated criterion and constant, under `comment`; `objsense` follows the NAME line.
std::string NegatedWorked(const std::string& comment, const std::string& objsense) {
  // In MPS the right-hand side of the criterion row is the constant with its sign turned, so "RHS
  // obj 7" means -7 and the file states -3 x1 - 5 x2 - 7. At (2, 6) that is -6 - 30 - 7 = -43, and
  // negated it is 43, the 36 of the worked task plus 7. `objsense` is either empty, which leaves
  // the default minimum, or complete lines with their last newline, since ROWS follows it
  // directly.
  return comment + "\nNAME worked FREE\n" + objsense +
         "ROWS\n N obj\n L c1\n L c2\n L c3\nCOLUMNS\n x1 obj -3 c1 1\n x1 c3 3\n x2 obj -5 c2 2\n"
         " x2 c3 2\nRHS\n RHS obj 7 c1 4\n RHS c2 12 c3 18\nENDATA\n";
}

}  // namespace

// Each case holds a name, the LP text, the optimum and the point that reaches it, its values in
// the order in which the variables first appear in the text. An empty point goes with an optimum
// shared by many points: in Generals, x + y is at most 3 in whole numbers, and (3, 0) and (2, 1)
// are equally good. The names become part of the googletest names, so they have to be unique
// within this list and made of letters, digits or underscores.
const std::vector<TSolvedCase>& LpSolvedCases() {
  // Optima that are not finite decimals are written as long double divisions such as 25.0L / 3;
  // with plain integers 25 / 3 would be 8. That case checks several things at once: x + y <= 4 and
  // 2 x - y <= 3 meet at (7/3, 5/3), where 2 x + y is 19/3, and the constants 3 - 1 add 2 to make
  // 25/3. In ByteOrderMark the hex escapes end only because 'M' is no hex digit; a text starting
  // with a letter from A to F would be swallowed into the last escape.
  static const std::vector<TSolvedCase> cases{
      TSolvedCase{"Plain",
                  "\\ the worked task\nMaximize\n obj: 3 x1 + 5 x2\nSubject To\n c1: x1 <= 4\n"
                  " c2: 2 x2 <= 12\n c3: 3 x1 + 2 x2 <= 18\nEnd\n",
                  36,
                  {2, 6}},
      TSolvedCase{"KeywordsRelationsComments",
                  "MINIMIZE \\ cost\n cost: 2 x + 3y\nst\n \\* a block\n comment *\\ a: x + y => 4\n"
                  " b: x - y =< 2\n c: x + 0 y = 3\nend\n",
                  9,
                  {3, 1}},
      TSolvedCase{"BoundsShiftUpperOnlyFixed",
                  "Maximize\n obj: - 2 x - y + z + 0 w\nSubject To\n r1: x + y >= -5\n r2: z - w <= 3\n"
                  "Bounds\n x >= -2\n -inf <= y <= 1\n -4 <= z <= 10\n w = 2\nEnd\n",
                  12,
                  {-2, -3, 5, 2}},
      TSolvedCase{"FreeVariableSplit",
                  "Minimize\n obj: x\nSubject To\n c: x - y >= -3\n d: y <= 1\nBounds\n x free\nEnd\n",
                  -3,
                  {-3, 0}},
      TSolvedCase{
          "UpperBoundBelowShift",
          "Maximize\n obj: x + y\nSubject To\n c: x + y <= 100\nBounds\n -1.5 <= x <= 2.5\n y <= 3\nEnd\n",
          5.5,
          {2.5, 3}},
      TSolvedCase{"RangesConstantsRepeatedTerms",
                  "Maximize\n obj: 2 x + y + 3 - 1\nSubject To\n r: -2 <= x + y <= 4\n"
                  " s: 3 >= x - y + x >= -1\n t: x + 5 >= 1\nEnd\n",
                  25.0L / 3,
                  {7.0L / 3, 5.0L / 3}},
      TSolvedCase{
          "Generals", "Maximize\n obj: x + y\nSubject To\n c1: 2 x + 2 y <= 7\nGenerals\n x y\nEnd\n", 3, {}},
      TSolvedCase{
          "Binaries",
          "Maximize\n obj: 5 a + 4 b + 3 c\nSubject To\n w: 2 a + 3 b + c <= 4\nBinary\n a b c\nEnd\n",
          8,
          {1, 0, 1}},
      TSolvedCase{"IntegerBoundsRoundedInwards",
                  "Minimize\n obj: x\nSubject To\n c: x <= 10\nBounds\n 0.5 <= x <= 2.7\nGeneral\n x\nEnd\n",
                  1,
                  {1}},
      // The slack of x + y <= 3.5 would not be whole, and the cuts would cut off the optimum.
      TSolvedCase{"WholeRowsRoundedTowardsTheSum",
                  "Maximize\n obj: x + 2.5 y\nSubject To\n c: x + y <= 3.5\n d: x - y >= -4.5\nGeneral\n x "
                  "y\nEnd\n",
                  7.5,
                  {0, 3}},
      // Some variables whole, the others not: the continuous part ends on thirds.
      TSolvedCase{
          "MixedGenerals",
          "Maximize\n obj: x + 2 y\nSubject To\n c: 3 x + 3 y <= 10\n d: 2 y <= 5\nGeneral\n y\nEnd\n",
          16.0L / 3,
          {4.0L / 3, 2}},
      TSolvedCase{
          "MixedBinarySetup",
          "Maximize\n obj: 9 x - 30 z\nSubject To\n cap: x - 10 z <= 0\n lim: x <= 7.5\nBinary\n z\nEnd\n",
          37.5,
          {7.5, 1}},
      // A free continuous variable is two unmarked columns.
      TSolvedCase{"MixedFreeContinuous",
                  "Minimize\n obj: t + 0.1 x\nSubject To\n a: t - x >= 0.3\n b: t + x >= 0.6\nBounds\n"
                  " x free\nGeneral\n t\nEnd\n",
                  0.96,
                  {1, -0.4}},
      TSolvedCase{"NoConstraints", "Maximize\n obj: - x\nBounds\n x >= 1.5\nEnd\n", -1.5, {1.5}},
      // Keywords inside an expression are names; a written file must keep them names.
      TSolvedCase{
          "KeywordNamesInExpressions",
          "Maximize\n obj: x + 2 generals + bin + 0 end\nSubject To\n c: x + generals + bin + end <= 3\n"
          " d: generals + st.x <= 1\nBounds\n x <= 1\nEnd\n",
          4,
          {1, 1, 1, 0, 0}},
      TSolvedCase{
          "BinariesKeepTheirBounds",
          "Maximize\n obj: 2 x + y\nSubject To\n c: x + y <= 5\nBounds\n y <= 0\nBinaries\n x y\nEnd\n",
          2,
          {1, 0}},
      TSolvedCase{"BinaryBoundsBeyondZeroOrOne",
                  "Maximize\n obj: x + y\nBinary\n x y\nBounds\n -5 <= x <= 5\n y >= 1\nEnd\n",
                  2,
                  {1, 1}},
      TSolvedCase{
          "HugeBoundIsInfinite",
          "Maximize\n obj: x + y\nSubject To\n a: x + y <= 10\n b: x - y <= 2\nBounds\n y >= -1e20\nEnd\n",
          10,
          {}},
      // MPS has one namespace for the criterion and the rows.
      TSolvedCase{
          "CriterionAndRowOfOneName", "Minimize\n c: x + y\nSubject To\n c: x + y >= 2\nEnd\n", 2, {}},
      TSolvedCase{"ByteOrderMark", "\xEF\xBB\xBFMaximize\n obj: x\nSubject To\n c: x <= 3\nEnd\n", 3, {3}},
      TSolvedCase{"CrLfLineEnds",
                  "\\ written on Windows\r\nMaximize\r\n obj: x + y\r\nSubject To\r\n c: x + 2 y <= 4\r\n"
                  "Bounds\r\n x <= 3\r\nEnd\r\n",
                  3.5,
                  {3, 0.5}}};
  // The list is built on the first call and lives until the program ends, so the reference stays
  // good, and a test file may ask for it while its own globals are still being set up without
  // depending on the order in which files are initialised.
  return cases;
}

const std::vector<TBrokenCase>& LpBrokenCases() {
  // Where the input runs out, the line is the one after the last newline: OnlyTheCriterion has
  // three lines and is refused at 4, while OnlyTheCriterionKeyword, which has no newline, is
  // refused at 1. An unclosed comment is reported at the line that opens it. In the two sum cases
  // 1e4932 still fits an extended long double, whose largest value is about 1.19e4932, but twice
  // that does not; so each number reads well and only the adding fails, unlike 1e5000, which is
  // refused as a number.
  static const std::vector<TBrokenCase> cases{
      TBrokenCase{"NoCriterionSection", "Subject To\n c: x <= 1\nEnd\n",
                  "task.lp:1: ожидался раздел Maximize или Minimize в начале файла"},
      TBrokenCase{"Quadratic", "Maximize\n obj: x + [ x ^ 2 ] / 2\nEnd\n",
                  "task.lp:2: не поддерживается: квадратичные члены"},
      TBrokenCase{"Sos", "Maximize\n obj: x + y\nSubject To\n c: x + y <= 1\nSOS\n s1: S1:: x:1 y:2\nEnd\n",
                  "task.lp:5: не поддерживается: ограничения SOS (раздел SOS)"},
      TBrokenCase{"SemiContinuous", "Maximize\n obj: x\nSubject To\n c: x <= 1\nSemi-Continuous\n x\nEnd\n",
                  "task.lp:5: не поддерживается: полунепрерывные переменные (раздел Semi-Continuous)"},
      TBrokenCase{"BadNumber", "Maximize\n obj: 3.4.5 x\nEnd\n", "task.lp:2: неверное число '3.4.5'"},
      TBrokenCase{"NumberOutOfRange", "Maximize\n obj: x\nSubject To\n c: x <= 1e5000\nEnd\n",
                  "task.lp:4: неверное число '1e5000'"},
      TBrokenCase{"MissingSign", "Maximize\n obj: x\nSubject To\n c: x + y 4\nEnd\n",
                  "task.lp:4: ожидалось '+' или '-' между членами, а не '4'"},
      TBrokenCase{"MissingRightHandSide", "Maximize\n obj: x\nSubject To\n c: x + y <=\nEnd\n",
                  "task.lp:5: ожидалось число, а не 'End'"},
      TBrokenCase{"EmptyConstraint", "Maximize\n obj: x\nSubject To\n c: <= 4\nEnd\n",
                  "task.lp:4: ожидалось выражение ограничения, а не '<='"},
      TBrokenCase{"DuplicateRowName", "Maximize\n obj: x + y\nSubject To\n c: x <= 1\n c: y <= 2\nEnd\n",
                  "task.lp:5: повторное имя строки 'c'"},
      TBrokenCase{"RelationInCriterion", "Maximize\n obj: x <= 3\nEnd\n",
                  "task.lp:2: в цели не может быть знака отношения"},
      TBrokenCase{"SecondCriterion", "Maximize\n obj: x\nMinimize\n obj2: x\nEnd\n",
                  "task.lp:3: второй раздел цели 'Minimize'"},
      TBrokenCase{"MixedRange", "Maximize\n obj: x\nSubject To\n c: 1 <= x >= 0\nEnd\n",
                  "task.lp:4: в двустороннем ограничении 'c' нужны два знака <= или два знака >="},
      TBrokenCase{"InfiniteRightHandSide", "Maximize\n obj: x\nSubject To\n c: x >= inf\nEnd\n",
                  "task.lp:4: бесконечная правая часть в ограничении 'c'"},
      TBrokenCase{"StrayCharacter", "Maximize\n obj: x\nSubject To\n c: x <= 1 ^ 2\nEnd\n",
                  "task.lp:4: не поддерживается: квадратичные члены"},
      TBrokenCase{"UnknownSymbol", "Maximize\n obj: x\nSubject To\n c: x \x01 <= 1\nEnd\n",
                  "task.lp:4: неожиданный символ '\x01'"},
      TBrokenCase{"CoefficientSumOutOfRange", "Maximize\n obj: 1e4932 x + 1e4932 x\nEnd\n",
                  "task.lp:2: сумма коэффициентов при 'x' вне диапазона чисел"},
      TBrokenCase{"ConstantSumOutOfRange",
                  "Maximize\n obj: x\nSubject To\n c: x - 1e4932 - 1e4932 <= 1\nEnd\n",
                  "task.lp:4: сумма постоянных членов вне диапазона чисел"},
      TBrokenCase{"TextAfterEnd", "Maximize\n obj: - x\nSubject To\n c1: x >= 2\nEnd\n c2: x >= 5\nEnd\n",
                  "task.lp:6: текст после End: 'c2'"},
      TBrokenCase{"PlusInfinityBelow",
                  "Maximize\n obj: x\nSubject To\n c: x + y <= 4\nBounds\n x >= inf\nEnd\n",
                  "task.lp:6: у переменной 'x' граница +inf снизу или -inf сверху"},
      TBrokenCase{"FixedAtInfinity",
                  "Maximize\n obj: x\nSubject To\n c: x + y <= 4\nBounds\n x = +Infinity\nEnd\n",
                  "task.lp:6: у переменной 'x' граница +inf снизу или -inf сверху"},
      TBrokenCase{"MinusInfinityAbove",
                  "Maximize\n obj: x\nSubject To\n c: x + y <= 4\nBounds\n x <= -1e30\nEnd\n",
                  "task.lp:6: у переменной 'x' граница +inf снизу или -inf сверху"},
      // Files cut short, or made so by a comment that swallows the rest.
      TBrokenCase{"UnclosedComment",
                  "Maximize\n obj: x + y\n\\* never closed\nSubject To\n c: x + y <= 2\nEnd\n",
                  "task.lp:3: комментарий '\\*' не закрыт знаками '*\\'"},
      TBrokenCase{"OnlyTheCriterionKeyword", "Maximize", "task.lp:1: после цели нет ни одного раздела"},
      TBrokenCase{"OnlyTheCriterion", "Minimize\n obj: x + y\n \\ the rest is lost\n",
                  "task.lp:4: после цели нет ни одного раздела"},
      TBrokenCase{"NoEnd", "Maximize\n obj: x\nSubject To\n c: x <= 1\nBounds\n x >= -1\n",
                  "task.lp:7: нет строки End в конце файла"}};
  // Rows added above need the line number in their message counted from 1, with a comment or an
  // empty line in the text counting as a line too.
  return cases;
}

// The MPS counterpart of the LP list, with the points in the order of the columns. Some cases are
// assembled from the shared texts above, so that files differing in one section or one comment can
// be compared: the knapsack gives 8, 11 or 12 depending only on its bounds, and the negated task
// 43, -43 or 7 depending only on its comment and OBJSENSE.
const std::vector<TSolvedCase>& MpsSolvedCases() {
  // Built before the cases that point into them, whichever file asks first.
  static const std::string kKnapsackPlain = Knapsack("");
  // With c allowed up to 3 while a and b stay at 0 or 1, the best choice is a = 1 and c = 2:
  // weight 2 + 2 = 4 and value 5 + 6 = 11. Taking c = 3 leaves weight 1, too little for a or b,
  // and gives only 9.
  static const std::string kKnapsackUpper = Knapsack("BOUNDS\n UP BND c 3\n");
  // A lower bound alone lifts the upper limit of 1 that the markers imply, so c can grow to the
  // weight limit: c = 4 gives 12, against 11 for a = 1 and c = 2. Had the limit of 1 stayed, the
  // answer would still be the 8 of the plain file.
  static const std::string kKnapsackLowerOnly = Knapsack("BOUNDS\n LI BND c 1\n");
  // Trailing blanks and a carriage return leave the comment what it is.
  static const std::string kNegatedMaximumRead = NegatedWorked(kNegatedMaximum + std::string(" \t\r"), "");
  // One character more than the known comment, so the file has to be taken as it stands: a minimum
  // of -43 at the same point (2, 6).
  static const std::string kOtherComment = NegatedWorked(kNegatedMaximum + std::string("!"), "");
  // Here the file asks for the maximum of -3 x1 - 5 x2 - 7, and turning it gives the minimum of 3
  // x1 + 5 x2 + 7, which is 7 at (0, 0). A reader that took the comment to mean "maximum" whatever
  // the file says would answer 43 instead.
  static const std::string kNegatedObjsenseMax = NegatedWorked(kNegatedMaximum, "OBJSENSE\n    MAX\n");
  // The range cases follow the MPS rules: an E row of 2 with range 3 runs from 2 to 5, with range
  // -1.5 from 0.5 to 2; an L row of 5 with range 4 from 1 to 5; a G row of 1 with range 2 from 1
  // to 3. In FixedColumnsNamesWithBlanks the spacing is part of the test, so the fields must not
  // be realigned. Its second RHS set, OTHER, must be ignored: LIM 1 then runs from 6 to 10, and
  // (3, 3.5, -1) gives -3 - 7 - 1 = -11.
  static const std::vector<TSolvedCase> cases{
      TSolvedCase{"Plain",
                  "* the worked task\nNAME worked\nOBJSENSE\n    MAX\nROWS\n N obj\n L c1\n L c2\n L c3\n"
                  "COLUMNS\n x1 obj 3 c1 1\n x1 c3 3\n x2 obj 5 c2 2\n x2 c3 2\nRHS\n RHS1 c1 4 c2 12\n"
                  " RHS1 c3 18\nENDATA\n",
                  36,
                  {2, 6}},
      TSolvedCase{
          "RangesOfEachRowType",
          "NAME ranges\nROWS\n N cost\n E e1\n L l1\n G g1\nCOLUMNS\n x cost 1 e1 1\n x l1 1\n"
          " y cost 1 e1 1\n y g1 1\nRHS\n e1 2 l1 5\n g1 1\nRANGES\n RNG e1 3 l1 4\n RNG g1 2\nENDATA\n",
          2,
          {1, 1}},
      TSolvedCase{"PositiveEqualRangeWidensUp",
                  "NAME r\nOBJSENSE\n MAX\nROWS\n N cost\n E e1\nCOLUMNS\n x cost 1 e1 1\n y cost 1 e1 1\n"
                  "RHS\n RHS e1 2\nRANGES\n RNG e1 3\nENDATA\n",
                  5,
                  {}},
      TSolvedCase{"NegativeEqualRangeWidensDown",
                  "NAME r\nOBJSENSE\n MAX\nROWS\n N cost\n E e1\nCOLUMNS\n x cost 1 e1 1\n y cost 1 e1 1\n"
                  "RHS\n RHS e1 2\nRANGES\n RNG e1 -1.5\nENDATA\n",
                  2,
                  {}},
      TSolvedCase{"BoundsAndCriterionConstant",
                  "NAME bounds\nOBJSENSE\n    MIN\nROWS\n N obj\n G c\nCOLUMNS\n x obj 1 c 1\n y obj 1 c 1\n"
                  " z obj -1\n w obj 1\nRHS\n RHS c -10 obj 4\nBOUNDS\n LO BND x -3\n MI BND y\n UP BND y 2\n"
                  " UP BND z 7\n FX BND w 1.5\nENDATA\n",
                  -19.5,
                  {}},
      TSolvedCase{"FreeAndPlusInfinity",
                  "NAME f\nROWS\n N obj\n G c\nCOLUMNS\n x obj 1 c 1\n y obj 0 c -1\nRHS\n RHS c -3\n"
                  "BOUNDS\n FR BND x\n UP BND y 1\n PL BND y\nENDATA\n",
                  -3,
                  {-3, 0}},
      TSolvedCase{"IntegerMarkersMeanZeroOrOne", kKnapsackPlain.c_str(), 8, {1, 0, 1}},
      TSolvedCase{"UpperBoundOnAnIntegerColumn", kKnapsackUpper.c_str(), 11, {1, 0, 2}},
      TSolvedCase{"IntegerLowerBoundAloneDropsTheOne", kKnapsackLowerOnly.c_str(), 12, {0, 0, 4}},
      TSolvedCase{"BinaryBound",
                  "NAME b\nOBJSENSE\n MAX\nROWS\n N v\n L w\nCOLUMNS\n a v 2 w 1\n b v 3 w 1\nRHS\n RHS w 5\n"
                  "BOUNDS\n BV BND a\n BV b\nENDATA\n",
                  5,
                  {1, 1}},
      TSolvedCase{
          "MixedIntegerMarks",
          "NAME a\nROWS\n N obj\nCOLUMNS\n MARKER 'MARKER' 'INTORG'\n x obj 1\n MARKER 'MARKER' 'INTEND'\n"
          " y obj 1\nENDATA\n",
          0,
          {0, 0}},
      // A continuous column, a marked one and a BV one; the linear optimum (y = 1.5) is not whole.
      TSolvedCase{"MixedMarkersAndBinaryBound",
                  "NAME m\nOBJSENSE\n MAX\nROWS\n N obj\n L c1\n L c2\nCOLUMNS\n x obj 3 c1 1\n x c2 1\n"
                  " M1 'MARKER' 'INTORG'\n y obj 2 c1 1\n y c2 -1\n M2 'MARKER' 'INTEND'\n z obj 4 c1 1\n"
                  "RHS\n RHS c1 4.5 c2 0.5\nBOUNDS\n BV BND z\n UP BND y 5\nENDATA\n",
                  12.5,
                  {1.5, 2, 1}},
      // The first column is called "end": an LP export must not start a section with it.
      TSolvedCase{
          "IntegerColumnNamedEnd",
          "NAME k\nOBJSENSE\n MAX\nROWS\n N obj\n L c\nCOLUMNS\n M1 'MARKER' 'INTORG'\n end obj 1 c 2\n"
          " M2 'MARKER' 'INTEND'\nRHS\n RHS c 5\nBOUNDS\n PL BND end\nENDATA\n",
          2,
          {2}},
      TSolvedCase{"FreeColumnNamedEnd",
                  "NAME f\nROWS\n N obj\n G c\nCOLUMNS\n End obj 1 c 1\nRHS\n RHS c -5\nBOUNDS\n FR BND "
                  "End\nENDATA\n",
                  -5,
                  {-5}},
      TSolvedCase{
          "HugeLimitsAreInfinite",
          "NAME h\nOBJSENSE\n MAX\nROWS\n N obj\n L a\n L b\n L c\nCOLUMNS\n x obj 1 a 1\n x b 1 c 1\n"
          " y obj 1 a 1\n y b -1\nRHS\n RHS a 10 b 2\n RHS c 1e20\nRANGES\n RNG a 1e30\nBOUNDS\n"
          " LO BND y -1e20\nENDATA\n",
          10,
          {}},
      TSolvedCase{"NegatedMaximumReadsAsTheMaximum", kNegatedMaximumRead.c_str(), 43, {2, 6}},
      TSolvedCase{"AnyOtherCommentLeavesTheMinimum", kOtherComment.c_str(), -43, {2, 6}},
      // The comment turns whatever sense the file states: the minimum of 3 x1 + 5 x2 + 7.
      TSolvedCase{"NegatedMaximumCommentTurnsObjsenseMaxToo", kNegatedObjsenseMax.c_str(), 7, {0, 0}},
      TSolvedCase{"ByteOrderMark",
                  "\xEF\xBB\xBFNAME b\nROWS\n N obj\n G c\nCOLUMNS\n x obj 1 c 1\nRHS\n RHS c 2\nENDATA\n",
                  2,
                  {2}},
      TSolvedCase{"CrLfLineEnds",
                  "* written on Windows\r\nNAME w\r\nROWS\r\n N obj\r\n G c\r\nCOLUMNS\r\n x obj 1 c 1\r\n"
                  "RHS\r\n RHS c 2\r\nBOUNDS\r\n UP BND x 5\r\nENDATA\r\n",
                  2,
                  {2}},
      // Fixed format, told by the names with blanks from line 4 on: every field at its columns, a blank RHS
      // set that is the first set all the same, integer markers, negative numbers, a range.
      TSolvedCase{"FixedColumnsNamesWithBlanks",
                  "NAME          FIXED MODEL\r\n"
                  "ROWS\r\n"
                  " N  COST\r\n"
                  " L  LIM 1\r\n"
                  " G  LIM 2\r\n"
                  " E  BAL\r\n"
                  "COLUMNS\r\n"
                  "    MARKER    'MARKER'                 'INTORG'\r\n"
                  "    X ONE     COST               -1.   LIM 1               1.\r\n"
                  "    X ONE     BAL                 1.\r\n"
                  "    MARKER    'MARKER'                 'INTEND'\r\n"
                  "    Y TWO     COST               -2.   LIM 1               1.\r\n"
                  "    Y TWO     LIM 2               1.   BAL                -1.\r\n"
                  "    Z         COST                 1   LIM 2                1\r\n"
                  "RHS\r\n"
                  "              LIM 1               10   LIM 2              2.5\r\n"
                  "    OTHER     LIM 1                1\r\n"
                  "              BAL                -.5\r\n"
                  "RANGES\r\n"
                  "    RNG       LIM 1                4\r\n"
                  "BOUNDS\r\n"
                  " UP BND       X ONE                3\r\n"
                  " LO BND       Y TWO             -1.5\r\n"
                  " MI BND       Z\r\n"
                  " UP BND       Z                    4\r\n"
                  "ENDATA\r\n",
                  -11,
                  {3, 3.5, -1}},
      // Free lines with blanks where the fixed columns part, that by those columns would leave a field
      // empty or a number unreadable: the file stays free.
      TSolvedCase{"FreeLinesOnTheFixedColumns",
                  "NAME a\nROWS\n N  obj\n G  c1\nCOLUMNS\n    x         obj       1   c1 1\nRHS\n"
                  "    RHS c1 4\nBOUNDS\n UP BND x 9\nENDATA\n",
                  4,
                  {4}}};
  // The strings above are static like the list and are built before it, so they are also destroyed
  // after it, and the texts taken with c_str() stay readable for as long as the list does. A local
  // or temporary string in their place would leave its case pointing at freed memory.
  return cases;
}

// As in the LP list, each message carries the file name, here task.mps, and the line. A file that
// just ends is reported differently, though: NoEndata has five lines and is refused at 5, its last
// line, where the LP reader names the line after it. A missing section is reported at the ENDATA
// line that shows it is missing.
const std::vector<TBrokenCase>& MpsBrokenCases() {
  static const std::vector<TBrokenCase> cases{
      TBrokenCase{"NoRowsSection", "NAME a\nENDATA\n", "task.mps:2: нет раздела ROWS"},
      TBrokenCase{"NoColumnsSection", "NAME a\nROWS\n N obj\nENDATA\n", "task.mps:4: нет раздела COLUMNS"},
      TBrokenCase{"NoEndata", "NAME a\nROWS\n N obj\nCOLUMNS\n x obj 1\n",
                  "task.mps:5: нет строки ENDATA в конце файла"},
      TBrokenCase{"UnknownRowInColumns", "NAME a\nROWS\n N obj\nCOLUMNS\n x obj 1 zz 2\nENDATA\n",
                  "task.mps:5: неизвестная строка 'zz'"},
      TBrokenCase{"UnknownRowInRhs", "NAME a\nROWS\n N obj\n L c\nCOLUMNS\n x c 1\nRHS\n RHS d 2\nENDATA\n",
                  "task.mps:8: неизвестная строка 'd'"},
      TBrokenCase{"UnknownColumnInBounds",
                  "NAME a\nROWS\n N obj\n L c\nCOLUMNS\n x c 1\nBOUNDS\n UP BND y 2\nENDATA\n",
                  "task.mps:8: неизвестный столбец 'y'"},
      TBrokenCase{"BadNumber", "NAME a\nROWS\n N obj\nCOLUMNS\n x obj 1..2\nENDATA\n",
                  "task.mps:5: неверное число '1..2'"},
      TBrokenCase{"DuplicateRow", "NAME a\nROWS\n N obj\n L c\n G c\nCOLUMNS\n x c 1\nENDATA\n",
                  "task.mps:5: повторное имя строки 'c'"},
      TBrokenCase{"SplitColumn", "NAME a\nROWS\n N obj\n L c\nCOLUMNS\n x c 1\n y c 1\n x obj 1\nENDATA\n",
                  "task.mps:8: повторный столбец 'x'"},
      TBrokenCase{"DuplicateEntry", "NAME a\nROWS\n N obj\n L c\nCOLUMNS\n x c 1\n x c 2\nENDATA\n",
                  "task.mps:7: повторный элемент столбца 'x' в строке 'c'"},
      TBrokenCase{"Quadratic", "NAME a\nROWS\n N obj\nCOLUMNS\n x obj 1\nQUADOBJ\n x x 2\nENDATA\n",
                  "task.mps:6: не поддерживается: квадратичная цель (раздел QUADOBJ)"},
      TBrokenCase{"Sos", "NAME a\nROWS\n N obj\nCOLUMNS\n x obj 1\nSOS\n S1 SOS s1\nENDATA\n",
                  "task.mps:6: не поддерживается: ограничения SOS (раздел SOS)"},
      TBrokenCase{"SemiContinuous", "NAME a\nROWS\n N obj\nCOLUMNS\n x obj 1\nBOUNDS\n SC BND x 4\nENDATA\n",
                  "task.mps:7: не поддерживается: полунепрерывные переменные (граница SC)"},
      TBrokenCase{"UnknownSection", "NAME a\nFOO\nENDATA\n", "task.mps:2: неизвестный раздел 'FOO'"},
      TBrokenCase{"UnknownRowType", "NAME a\nROWS\n X obj\nENDATA\n",
                  "task.mps:3: неизвестный тип строки 'X' (допустимы N, E, L, G)"},
      TBrokenCase{"UnknownBoundType",
                  "NAME a\nROWS\n N obj\nCOLUMNS\n x obj 1\nBOUNDS\n XX BND x 4\nENDATA\n",
                  "task.mps:7: неизвестный тип границы 'XX'"},
      TBrokenCase{"DataOutsideSections", " x obj 1\nENDATA\n", "task.mps:1: данные вне раздела"},
      TBrokenCase{"PlusInfinityBelow",
                  "NAME a\nROWS\n N obj\nCOLUMNS\n x obj 1\nBOUNDS\n LO BND x 1e20\nENDATA\n",
                  "task.mps:7: у переменной 'x' граница +inf снизу или -inf сверху"},
      TBrokenCase{"MinusInfinityAbove",
                  "NAME a\nROWS\n N obj\nCOLUMNS\n x obj 1\nBOUNDS\n MI BND x\n UP BND x -1e30\nENDATA\n",
                  "task.mps:8: у переменной 'x' граница +inf снизу или -inf сверху"},
      TBrokenCase{"InfiniteEquation",
                  "NAME a\nROWS\n N obj\n E c\nCOLUMNS\n x c 1\nRHS\n RHS c 1e21\nENDATA\n",
                  "task.mps:4: бесконечная правая часть в ограничении 'c'"},
      // Once a name with a blank has shown the file fixed, a line off the columns cannot be read.
      TBrokenCase{
          "FixedLineOffTheColumns",
          "NAME a\nROWS\n N  obj\n L  c 1\nCOLUMNS\n    x         c 1       1\n x obj 1\nENDATA\n",
          "task.mps:7: в MPS фиксированного формата поля стоят в столбцах 2-3, 5-12, 15-22, 25-36, 40-47, "
          "50-61, а между ними и после них только пробелы"},
      TBrokenCase{"FixedUnknownRowWithABlank",
                  "NAME a\nROWS\n N  obj\n L  c 1\nCOLUMNS\n    x         c 2       1\nENDATA\n",
                  "task.mps:6: неизвестная строка 'c 2'"}};
  return cases;
}

// Lets a test pick one MPS case by its name instead of its place in the list, so cases can be
// added or reordered freely. Only the MPS list is searched: "Plain" finds the MPS text, although
// the LP list has a case of that name too.
const TSolvedCase& MpsSolvedCase(std::string_view name) {
  // It has to stay a reference: with a copy, the case returned at the end would belong to a local
  // list that is gone once the function returns.
  const auto& cases = MpsSolvedCases();
  // Compares the text of the names exactly, upper and lower case included. If two cases shared a
  // name, the first in the list would be found and the later one could not be reached this way.
  const auto found =
      std::find_if(cases.begin(), cases.end(), [name](const TSolvedCase& c) { return c.Name == name; });
  // A misspelt or renamed case stops here with its name in the message; without this check the
  // line below would dereference end(), which is undefined. The string_view is turned into a
  // string first because it cannot be added to a literal.
  if (found == cases.end()) throw std::out_of_range("no MPS case " + std::string(name));
  return *found;
}
