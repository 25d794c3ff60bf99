// --trace: each solve's steps as JSON lines before the file's own JSON object; --exact adds fractions.
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <vector>

#include "ProgramRun.h"

namespace {

// One name per line, in order. The object that closes a file has no "event" field and is listed as
// "file", so a whole run can be compared as one list.
QStringList Events(const std::vector<QJsonObject>& Lines) {
  QStringList events;
  for (const QJsonObject& line : Lines) events << line.value(u"event").toString(QStringLiteral("file"));
  return events;
}

// The exact halves of [number, "fraction"] pairs.
QStringList Fractions(const QJsonValue& Pairs) {
  QStringList texts;
  for (const QJsonValue& pair : Pairs.toArray()) texts << pair.toArray().at(1).toString();
  return texts;
}

class Trace : public TaskFolderTest {
 protected:
  // A failed ASSERT leaves only this helper, not the test that called it. The file is closed on
  // return, so its text is complete before the solver is started.
  static void WriteText(const QString& path, const QByteArray& text) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
  }
};

TEST_F(Trace, GomoryExampleInFractions) {
  const TProgramRun run =
      RunSolver({QStringLiteral("--trace"), QStringLiteral("--exact"), QStringLiteral("--integer"),
                 ExampleFile(QStringLiteral("integer.ltb"))});
  EXPECT_EQ(run.ExitCode, 0);
  const std::vector<QJsonObject> lines = JsonLines(run.Out);
  const QStringList events = Events(lines);
  ASSERT_GE(events.size(), 3);
  EXPECT_EQ(events.front(), QStringLiteral("start"));
  // A complete replay names no step at which it ended.
  EXPECT_EQ(lines.front().value(u"exact_replay").toString(), QStringLiteral("complete"));
  EXPECT_FALSE(lines.front().contains(u"exact_replay_step"));
  EXPECT_EQ(events.count(QStringLiteral("cut")), 3);
  // The last line is the file's own object, so the outcome of the solve is the one before it.
  EXPECT_EQ(events.at(events.size() - 2), QStringLiteral("outcome"));
  EXPECT_EQ(lines.back().value(u"code").toInt(), 0);

  // max 5 x1 + 8 x2; x1 + x2 <= 6; 5 x1 + 9 x2 <= 45: the cuts by hand.
  const QStringList expected[] = {{"4", "7", "35"}, {"3", "5", "25"}, {"2", "3", "15"}};
  // Counts the cuts met so far: it picks the expected cut and tells a phase one that follows a cut
  // from one that does not. The first cut comes from the row of x1, s1 / 4 + 3 * s2 / 4 >= 1/4.
  // With s1 = 6 - x1 - x2 and s2 = 45 - 5 x1 - 9 x2 it becomes 4 x1 + 7 x2 <= 35, which (2.25;
  // 3.75) breaks with 35.25 and (0; 5) just meets.
  int cut = 0;
  for (const QJsonObject& line : lines) {
    const QJsonObject tableau = line.value(u"tableau").toObject();
    if (!tableau.isEmpty()) {
      EXPECT_EQ(tableau.value(u"maximize"), QJsonValue(true));
    }
    if (line.value(u"event") == QStringLiteral("phase_one_start")) {
      EXPECT_EQ(line.value(u"reason").toString(), cut > 0 ? QStringLiteral("cut") : QString()) << cut;
    }
    // Each row has one cell per named column; lines without a tableau give an empty list and pass
    // by.
    for (const QJsonValue& row : tableau.value(u"rows").toArray())
      EXPECT_EQ(row.toArray().size(), tableau.value(u"columns").toArray().size());
    if (line.value(u"event") != QStringLiteral("cut")) continue;
    // The right-hand side is appended to the coefficients, so one comparison covers the cut: "4",
    // "7", "35".
    QStringList inTask = Fractions(line.value(u"task_cut"));
    inTask << line.value(u"task_b").toArray().at(1).toString();
    EXPECT_EQ(inTask, expected[cut]) << cut;
    EXPECT_EQ(line.value(u"task_relation").toString(), QStringLiteral("<="));
    // Column 0 is x1, whose fractional row the cut was taken from.
    EXPECT_EQ(line.value(u"source_column").toInt(), 0);
    ++cut;
  }
  const QJsonObject outcome = lines.at(lines.size() - 2);
  EXPECT_EQ(Fractions(outcome.value(u"x")), (QStringList{"0", "5"}));
  EXPECT_EQ(outcome.value(u"value").toArray().at(1).toString(), QStringLiteral("40"));
}

TEST_F(Trace, EveryTableauSaysTheTasksSense) {
  const TProgramRun run =
      RunSolver({QStringLiteral("--trace"), ExampleFile(QStringLiteral("infeasible.ltb"))});
  int tableaux = 0;
  for (const QJsonObject& line : JsonLines(run.Out))
    if (const QJsonObject tableau = line.value(u"tableau").toObject(); !tableau.isEmpty()) {
      // This task is a minimisation, and phase one's tableau must say so as well. Comparing with a
      // QJsonValue makes a missing field fail instead of reading as false.
      EXPECT_EQ(tableau.value(u"maximize"), QJsonValue(false))
          << line.value(u"event").toString().toStdString();
      ++tableaux;
    }
  EXPECT_GE(tableaux, 2);  // the task's tableau and phase one's
}

TEST_F(Trace, DecimalNumbersAndOneBlockPerFile) {
  const QString badCell = Saved(QStringLiteral("cell.ltb"), {{u"1", u"--->", u"max"}, {u"1", u"<=", u"?"}});
  const QString continuous = ExampleFile(QStringLiteral("continuous.ltb"));
  const TProgramRun run = RunSolver({QStringLiteral("--trace"), continuous, badCell});
  EXPECT_EQ(run.ExitCode, 2);
  const std::vector<QJsonObject> lines = JsonLines(run.Out);
  // The refused file adds no events, only its own object, because its cell fails before a solve
  // begins.
  EXPECT_EQ(Events(lines), (QStringList{"start", "pivot", "pivot", "phase_end", "outcome", "file", "file"}));
  ASSERT_EQ(lines.size(), 7u);
  EXPECT_FALSE(lines[0].contains(u"exact_replay")) << "only --exact replays";
  // The first pivot brought in x2 in the second row; this is the one that brings in x1.
  const QJsonObject second = lines[2];
  EXPECT_EQ(second.value(u"rule").toString(), QStringLiteral("most_negative"));
  EXPECT_EQ(second.value(u"column").toInt(), 0);
  EXPECT_EQ(second.value(u"row").toInt(), 2);
  EXPECT_EQ(second.value(u"pivot").toDouble(), 3);
  // After the first pivot the rows of x1 read 1 with right-hand side 4, 0 with 6, and 3 with 18 -
  // 12 = 6. The ratios are 4 and 2, the middle row has none for its zero, and the smaller one
  // makes row 2 the pivot row.
  EXPECT_EQ(second.value(u"ratios").toArray(),
            (QJsonArray{QJsonObject{{"row", 0}, {"ratio", 4}}, QJsonObject{{"row", 2}, {"ratio", 2}}}));
  // The tableau is the one after the pivot: x1 = 2 has replaced s3, s1 is 4 - 2 = 2, and the value
  // has gone from 30 to 30 + 3 * 2 = 36.
  const QJsonObject tableau = second.value(u"tableau").toObject();
  EXPECT_EQ(tableau.value(u"basis").toArray(), (QJsonArray{"s1", "x2", "x1"}));
  EXPECT_EQ(tableau.value(u"b").toArray(), (QJsonArray{2, 6, 2}));
  EXPECT_EQ(tableau.value(u"value").toDouble(), 36);
  EXPECT_EQ(lines[5].value(u"file").toString(), continuous);
  EXPECT_EQ(lines[6].value(u"file").toString(), badCell);
  EXPECT_TRUE(lines[6].contains(u"error"));
}

QStringList Texts(const QJsonValue& Array) {
  QStringList texts;
  for (const QJsonValue& value : Array.toArray()) texts << value.toString();
  return texts;
}

TEST_F(Trace, AnImportedFileKeepsItsNames) {
  // The file's first variable is x2, the criterion's: the first column is x2, not x1.
  const QString classic = PathOf(QStringLiteral("classic.lp"));
  // The continuous optimum is x1 = 1, x2 = 1.5, so the integer solve cannot end without a cut.
  WriteText(classic,
            "Maximize\n obj: x2\nSubject To\n c1: 3 x1 + 2 x2 <= 6\n c2: -3 x1 + 2 x2 <= 0\n"
            "Generals\n x1 x2\nEnd\n");
  const std::vector<QJsonObject> lines = JsonLines(RunSolver({QStringLiteral("--trace"), classic}).Out);
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines.front().value(u"rewriting").toArray(), QJsonArray());
  EXPECT_EQ(Texts(lines.front().value(u"tableau").toObject().value(u"columns")),
            (QStringList{"x2", "x1", "s(c1)", "s(c2)"}));
  int cuts = 0;
  for (const QJsonObject& line : lines) {
    // Cuts append columns at the end, so the file's variables must stay the first two in each
    // tableau.
    if (const QJsonObject tableau = line.value(u"tableau").toObject(); !tableau.isEmpty()) {
      EXPECT_EQ(Texts(tableau.value(u"columns")).mid(0, 2), (QStringList{"x2", "x1"}));
    }
    if (line.value(u"event") == QStringLiteral("cut")) {
      ++cuts;
      EXPECT_FALSE(line.contains(u"file_cut")) << "the columns are the file's variables";
      // The cut's surplus column is named after it.
      EXPECT_EQ(Texts(line.value(u"tableau").toObject().value(u"columns")).last(),
                QStringLiteral("s(отсечение %1)").arg(cuts));
    }
  }
  // Without a cut the checks inside the loop would pass without having run.
  EXPECT_GT(cuts, 0);

  // Shifted by a"b = 1 + a"b', a name JSON must escape; y, the criterion's, comes first.
  const QString shifted = PathOf(QStringLiteral("shifted.lp"));
  // With a"b = 1 + a"b' the rows become 3 a"b' + 2 y <= 6 and -3 a"b' + 2 y <= 0, the same task as
  // above, so cuts are needed here too.
  WriteText(shifted,
            "Maximize\n obj: y\nSubject To\n c1: 3 a\"b + 2 y <= 9\n c2: -3 a\"b + 2 y <= -3\nBounds\n"
            " a\"b >= 1\nGenerals\n a\"b y\nEnd\n");
  const std::vector<QJsonObject> shiftedLines =
      JsonLines(RunSolver({QStringLiteral("--trace"), shifted}).Out);
  ASSERT_GE(shiftedLines.size(), 3u);
  const QJsonArray rewriting = shiftedLines.front().value(u"rewriting").toArray();
  ASSERT_EQ(rewriting.size(), 1);
  EXPECT_EQ(rewriting[0].toObject().value(u"kind").toString(), QStringLiteral("shift"));
  EXPECT_EQ(rewriting[0].toObject().value(u"subject").toString(), QStringLiteral("a\"b"));
  // The tableau works with the shifted variable, marked by the prime; the cuts and the answer
  // checked below are given in the file's own names, without it.
  EXPECT_EQ(Texts(shiftedLines.front().value(u"tableau").toObject().value(u"columns")).mid(0, 2),
            (QStringList{"y", "a\"b'"}));
  int fileCuts = 0;
  for (const QJsonObject& line : shiftedLines)
    if (line.value(u"event") == QStringLiteral("cut")) {
      const QJsonObject cut = line.value(u"file_cut").toObject();
      EXPECT_EQ(Texts(cut.value(u"names")), (QStringList{"y", "a\"b"}));
      EXPECT_EQ(cut.value(u"coefs").toArray().size(), 2);
      ++fileCuts;
    }
  EXPECT_GT(fileCuts, 0);
  // The answer in the file's variables: a"b = 1 + a"b'.
  const QJsonObject answer = shiftedLines.at(shiftedLines.size() - 2).value(u"file_answer").toObject();
  EXPECT_EQ(Texts(answer.value(u"names")), (QStringList{"y", "a\"b"}));
  // The shifted task ends at y = 1, a"b' = 1, so the file's variable is 1 + 1 = 2; a value of 1
  // here would mean that the shift was not undone.
  EXPECT_EQ(answer.value(u"x").toArray(), (QJsonArray{1, 2}));
  EXPECT_EQ(answer.value(u"value").toDouble(), 1);
}

}  // namespace
