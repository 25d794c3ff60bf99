// Tasks whose numbers are of ordinary size must be solved exactly as before the solver learnt to handle
// numbers far from 1: the same pivots, the same tableau, the same answer to the bit. The fingerprints were
// recorded with the solver before that change.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "generated_tasks.h"
#include "random_tasks.h"

namespace {

// Pins the linear solver's exact behaviour on generated tasks by comparing each run with a stored
// record. A record holds both the arguments that regenerate its task and the results expected from
// it. The parameterized test rebuilds the task, solves it, and checks the return code, the step
// count and a hash over the outcome's values and basis. The comparison is by bits, with no
// tolerance, so a change in the last bit of one value fails it. The records hold only while the
// generator gives the same task for the same arguments.
struct TRecorded {
  int Variables;
  // Chooses the kind of relations in the rows, not which variables must be whole.
  bool Mixed;
  TTaskKind Kind;
  // In the table the seeds are 101 and 202 plus Variables: 106 and 207 for 5 variables, 161 and
  // 262 for 60.
  uint32_t Seed;
  int32_t Code;
  // Checked on its own, because the fingerprint covers neither the step count nor the code.
  int64_t Steps;
  uint64_t Fingerprint;  // FNV-1a of every value's ten bytes and the basis
};

// GoogleTest finds this overload by argument-dependent lookup, so it must stay in the namespace of
// TRecorded; without it a failing parameter is shown as raw bytes. Kind is left out, so tasks that
// differ only in kind print alike and are told apart by their index in the test name.
void PrintTo(const TRecorded& task, std::ostream* out) {
  *out << task.Variables << (task.Mixed ? " mixed" : " <=") << " seed " << task.Seed;
}

// Runs one hash over the values and then the basis, so the order of both matters. Equal numbers
// with different bits, such as 0.0 and -0.0, give different fingerprints.
uint64_t Fingerprint(const TOutcome& outcome) {
  uint64_t hash = 14695981039346656037ull;
  // Captures the hash by reference, so each call carries on from the bytes added before it.
  const auto add = [&hash](const void* data, size_t size) {
    // Unsigned bytes matter: a signed 0x80 would be sign-extended in the XOR and flip the upper 56
    // bits of the hash too.
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (size_t k = 0; k < size; ++k) {
      // FNV-1a takes the XOR before the multiplication; swapping the two gives another hash and
      // invalidates every recorded fingerprint.
      hash ^= bytes[k];
      hash *= 1099511628211ull;
    }
  };
  // An 80-bit long double fills ten bytes, but sizeof is larger. The rest is padding with
  // unspecified content, and hashing it could make equal results differ.
  for (const long double value : outcome.Values) add(&value, 10);
  for (const int32_t column : outcome.Basis) add(&column, sizeof column);
  return hash;
}

class OrdinaryTask : public testing::TestWithParam<TRecorded> {};

TEST_P(OrdinaryTask, SolvesBitForBitAsRecorded) {
  const TRecorded& task = GetParam();
  // Integer division: 5 variables give 5 + 1 = 6 rows, 10 give 12 and 60 give 75. Another formula
  // would generate other tasks, which the records do not describe.
  const int rows = task.Variables + task.Variables / 4;
  TIntSimplex solver = MakeSolver(GenerateLp(task.Variables, rows, task.Mixed, task.Kind, task.Seed));
  // Calls Solve() rather than SolveInteger(), so the records describe that path alone.
  const int32_t code = solver.Solve();
  const TOutcome outcome = OutcomeOf(solver, code);
  // These checks are EXPECT, not ASSERT, so one run reports code, steps and fingerprint together.
  // A changed step count points to a different pivot path, while a changed fingerprint alone
  // points to different bits or a different basis.
  EXPECT_EQ(code, task.Code);
  EXPECT_EQ(outcome.Steps, task.Steps);
  // On failure the message gives the new hash as a hexadecimal literal in the form the table uses,
  // without leading zeros.
  EXPECT_EQ(Fingerprint(outcome), task.Fingerprint) << std::hex << "0x" << Fingerprint(outcome) << "ull";
}

// Variables, mixed relations, kind, seed; then what the solve gave.
const TRecorded kRecorded[] = {
    {5, false, TTaskKind::Optimal, 106, srSolved, 4, 0x6dc1fcf8154493deull},
    {5, false, TTaskKind::Optimal, 207, srSolved, 2, 0xf7f133aad60965a9ull},
    {5, false, TTaskKind::Infeasible, 106, srNoBasis, 3, 0xeceaeadc35f1f834ull},
    {5, false, TTaskKind::Infeasible, 207, srNoBasis, 2, 0xbffe2161e52c8e1full},
    {5, false, TTaskKind::Unbounded, 106, srUnbounded, 5, 0x66dfb344eeaf01e8ull},
    {5, false, TTaskKind::Unbounded, 207, srUnbounded, 2, 0x7a269b389491e452ull},
    {5, true, TTaskKind::Optimal, 106, srSolved, 9, 0x9498b3995c575e43ull},
    {5, true, TTaskKind::Optimal, 207, srSolved, 4, 0xee1b7297a943d5f4ull},
    {5, true, TTaskKind::Infeasible, 106, srNoBasis, 5, 0xa8bea54598e069deull},
    {5, true, TTaskKind::Infeasible, 207, srNoBasis, 5, 0x46561105503ebfull},
    {5, true, TTaskKind::Unbounded, 106, srUnbounded, 7, 0x5b18e67336432e87ull},
    {5, true, TTaskKind::Unbounded, 207, srUnbounded, 4, 0x72d7c2cc04bfe31cull},
    {10, false, TTaskKind::Optimal, 111, srSolved, 17, 0xa919f2119c27d7cbull},
    {10, false, TTaskKind::Optimal, 212, srSolved, 12, 0xd9373534062d0599ull},
    {10, false, TTaskKind::Infeasible, 111, srNoBasis, 10, 0xf147d8736def0dcaull},
    {10, false, TTaskKind::Infeasible, 212, srNoBasis, 8, 0x2bd77b3ce64a49acull},
    {10, false, TTaskKind::Unbounded, 111, srUnbounded, 18, 0x1bb2f050ab5ba76full},
    {10, false, TTaskKind::Unbounded, 212, srUnbounded, 12, 0xd14323bd6ed552aaull},
    {10, true, TTaskKind::Optimal, 111, srSolved, 12, 0x9a42e484306c763aull},
    {10, true, TTaskKind::Optimal, 212, srSolved, 15, 0x9095e01851093ef0ull},
    {10, true, TTaskKind::Infeasible, 111, srNoBasis, 8, 0x64aad02c43b7ab2full},
    {10, true, TTaskKind::Infeasible, 212, srNoBasis, 10, 0xe6808dc4674359f3ull},
    {10, true, TTaskKind::Unbounded, 111, srUnbounded, 11, 0xfc5de716f66a426eull},
    {10, true, TTaskKind::Unbounded, 212, srUnbounded, 19, 0x9965ee01ef4066caull},
    {20, false, TTaskKind::Optimal, 121, srSolved, 48, 0x932c69576b049a99ull},
    {20, false, TTaskKind::Optimal, 222, srSolved, 50, 0x48ecfee6522664e2ull},
    {20, false, TTaskKind::Infeasible, 121, srNoBasis, 23, 0x83eb458ec7515d4cull},
    {20, false, TTaskKind::Infeasible, 222, srNoBasis, 20, 0x233a8b7f7223641ull},
    {20, false, TTaskKind::Unbounded, 121, srUnbounded, 64, 0x3ae60ee043aa99a2ull},
    {20, false, TTaskKind::Unbounded, 222, srUnbounded, 64, 0x40cd9210fe32c4f8ull},
    {20, true, TTaskKind::Optimal, 121, srSolved, 47, 0xc87df09779968e02ull},
    {20, true, TTaskKind::Optimal, 222, srSolved, 42, 0xbf48f32d7a210af2ull},
    {20, true, TTaskKind::Infeasible, 121, srNoBasis, 29, 0xbf9f043eded8df1bull},
    {20, true, TTaskKind::Infeasible, 222, srNoBasis, 25, 0xb3c1ff0cce2909c0ull},
    {20, true, TTaskKind::Unbounded, 121, srUnbounded, 60, 0xf5fbd194626b7e05ull},
    {20, true, TTaskKind::Unbounded, 222, srUnbounded, 60, 0x8bcbdc970eb0347bull},
    {40, false, TTaskKind::Optimal, 141, srSolved, 156, 0xcad58cf73c9a710eull},
    {40, false, TTaskKind::Optimal, 242, srSolved, 133, 0x350a3bd58fc422d1ull},
    {40, false, TTaskKind::Infeasible, 141, srNoBasis, 63, 0x1c185e748a8da01ull},
    {40, false, TTaskKind::Infeasible, 242, srNoBasis, 36, 0x820e9dc81d8fd1ffull},
    {40, false, TTaskKind::Unbounded, 141, srUnbounded, 203, 0x70d3435071422162ull},
    {40, false, TTaskKind::Unbounded, 242, srUnbounded, 187, 0xf1ce123bbd071698ull},
    {40, true, TTaskKind::Optimal, 141, srSolved, 105, 0x8310c42f73d8658full},
    {40, true, TTaskKind::Optimal, 242, srSolved, 125, 0xb14ece182623052eull},
    {40, true, TTaskKind::Infeasible, 141, srNoBasis, 50, 0x3e400d40223d5bafull},
    {40, true, TTaskKind::Infeasible, 242, srNoBasis, 71, 0x618fe290d28512e4ull},
    {40, true, TTaskKind::Unbounded, 141, srUnbounded, 201, 0xcab71657fa41f2d4ull},
    {40, true, TTaskKind::Unbounded, 242, srUnbounded, 158, 0xf6f8e95d21cc2036ull},
    {60, false, TTaskKind::Optimal, 161, srSolved, 290, 0x4d8013568bd21278ull},
    {60, false, TTaskKind::Optimal, 262, srSolved, 250, 0x4e257e17f73c1c7full},
    {60, false, TTaskKind::Infeasible, 161, srNoBasis, 121, 0x665f62a16cbee416ull},
    {60, false, TTaskKind::Infeasible, 262, srNoBasis, 84, 0x110f835f4f963ef7ull},
    {60, false, TTaskKind::Unbounded, 161, srUnbounded, 511, 0x38db75a3c682e061ull},
    {60, false, TTaskKind::Unbounded, 262, srUnbounded, 452, 0xbf87c7c30c9be4c8ull},
    {60, true, TTaskKind::Optimal, 161, srSolved, 181, 0xd74553753e9796c7ull},
    {60, true, TTaskKind::Optimal, 262, srSolved, 249, 0x24538edad391acbcull},
    {60, true, TTaskKind::Infeasible, 161, srNoBasis, 115, 0x125ba022fc085786ull},
    {60, true, TTaskKind::Infeasible, 262, srNoBasis, 104, 0x46e8bc674fc6e5f2ull},
    {60, true, TTaskKind::Unbounded, 161, srUnbounded, 355, 0xbf06a68252ff9d7dull},
    {60, true, TTaskKind::Unbounded, 262, srUnbounded, 337, 0x1c7d3ce27e71bb95ull},
};

// No name generator is given, so the tests are numbered by their place in the table, from 0 to 59;
// inserting a row renumbers those after it.
INSTANTIATE_TEST_SUITE_P(Recorded, OrdinaryTask, testing::ValuesIn(kRecorded));

}  // namespace
