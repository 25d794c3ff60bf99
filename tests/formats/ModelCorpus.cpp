/*
 * Pairs small LP and MPS texts with the optimum they must solve to. The two lists are
 * function-local statics, built on the first call and handed out by reference after that. Three
 * MPS texts are assembled from one knapsack and differ in their bounds; the others are literals.
 * The cases hold raw pointers to their texts, so an assembled string has to outlive the list.
 */
#include "ModelCorpus.h"

#include <string>

namespace {

// Stops after RHS without ENDATA, so that a BOUNDS section can still follow. The markers make a, b
// and c whole: maximize 5a + 4b + 3c under 2a + 3b + c <= 4.
constexpr const char* kKnapsack =
    "NAME knap\nOBJSENSE MAX\nROWS\n N v\n L w\nCOLUMNS\n MARKER 'MARKER' 'INTORG'\n a v 5 w 2\n b v 4 w 3\n"
    " c v 3 w 1\n MARKER 'MARKER' 'INTEND'\nRHS\n RHS w 4\n";

std::string Knapsack(const std::string& bounds) { return kKnapsack + bounds + "ENDATA\n"; }

// MpsCorpus stores c_str() of these strings, so they must be constructed before its first call and
// never be temporaries. Without bounds each column is 0 or 1: a + c gives 8 at weight 3, b + c
// gives 7.
const std::string kKnapsackPlain = Knapsack("");
// Raises the limit of c alone: a + 2c weighs 4 and gives 5 + 6 = 11, while c = 3 leaves no room
// for a and gives 9.
const std::string kKnapsackUpper = Knapsack("BOUNDS\n UP BND c 3\n");
// A lower bound with no upper one lifts the limit of 1, so c = 4 fills the weight and gives 12,
// beating the 11 of a + 2c.
const std::string kKnapsackLowerOnly = Knapsack("BOUNDS\n LI BND c 1\n");

}  // namespace

const std::vector<TSolvedCase>& LpCorpus() {
  // X follows the order in which the variables first appear. In the ranges case the constants add
  // 3 - 1 = 2 and the repeated x makes row s 2x - y <= 3; with x + y <= 4 that meets at (7/3,
  // 5/3), giving 19/3 + 2 = 25/3.
  static const std::vector<TSolvedCase> corpus{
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
      TSolvedCase{"NoConstraints", "Maximize\n obj: - x\nBounds\n x >= 1.5\nEnd\n", -1.5, {1.5}}};
  return corpus;
}

const std::vector<TSolvedCase>& MpsCorpus() {
  // A range on an E row widens by its sign: 2 with 3 is 2..5, 2 with -1.5 is 0.5..2. A right-hand
  // side on the criterion is subtracted: x + y = -10, z = 7, w = 1.5 and the 4 give -10 - 7 + 1.5
  // - 4 = -19.5.
  static const std::vector<TSolvedCase> corpus{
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
                  {1, 1}}};
  return corpus;
}
