/*
 * Turns one recorded solve step into a single JSON object. The entry function starts a line
 * builder, adds the fields shared by all steps, then those of the step's kind, and last the
 * tableau or a mark that it was not kept. Enum values become fixed words through small switch
 * functions, while names and texts that may come from a file go through JsonString. The builder's
 * exact flag decides the shape of each step number, so one line never mixes the two shapes.
 * Nothing is kept between calls, but the start line reads the replay's end from the record and so
 * needs a finished one.
 */
#include "TraceJson.h"

#include <QString>
#include <vector>

#include "JsonReport.h"
#include "simplex.h"

namespace {

// These words are part of the output, so changing one changes what a reader of the trace has to
// match. The switch has no default, which lets a compiler warn when a new kind has no word; a
// value outside the cases gives an empty string.
const char* EventName(TStepKind Kind) {
  switch (Kind) {
    case TStepKind::Start:
      return "start";
    case TStepKind::PhaseOneStart:
      return "phase_one_start";
    case TStepKind::Pivot:
      return "pivot";
    case TStepKind::RuleSwitch:
      return "rule_switch";
    case TStepKind::ArtificialOut:
      return "artificial_out";
    case TStepKind::RowDropped:
      return "row_dropped";
    case TStepKind::PhaseEnd:
      return "phase_end";
    case TStepKind::Cut:
      return "cut";
    case TStepKind::Outcome:
      return "outcome";
    case TStepKind::PhaseTwoStart:
      return "phase_two_start";
    case TStepKind::Rescue:
      return "rescue";
    case TStepKind::Refresh:
      return "refresh";
  }
  return "";
}

const char* RuleName(TEnterRule Rule) {
  switch (Rule) {
    case TEnterRule::MostNegative:
      return "most_negative";
    case TEnterRule::SteepestEdge:
      return "steepest_edge";
    case TEnterRule::DriveOut:
      return "drive_out";
    case TEnterRule::DualStep:
      return "dual_step";
  }
  return "";
}

const char* ReplayEndName(TReplayEnd End) {
  switch (End) {
    case TReplayEnd::NotReplayed:
      return "not_replayed";
    case TReplayEnd::Complete:
      return "complete";
    case TReplayEnd::Budget:
      return "budget";
    case TReplayEnd::Deadline:
      return "deadline";
    case TReplayEnd::Diverged:
      return "diverged";
  }
  return "";
}

// As --json gives it: null where the verdict has no certificate.
const char* CertificateName(TCertificateKind Kind) {
  // The quotes belong to the returned text because null must stand without them. The result
  // therefore goes straight to Field and not through Quoted.
  switch (Kind) {
    case TCertificateKind::Exact:
      return "\"exact\"";
    case TCertificateKind::Bounded:
      return "\"bounded\"";
    case TCertificateKind::None:
      break;
  }
  return "null";
}

// Asked only for steps whose result is srNotProven. Proven would contradict that result, so it is
// written as an unknown cause.
const char* NotProvenName(TNotProven Cause) {
  switch (Cause) {
    case TNotProven::Proven:
      return "unknown";
    case TNotProven::Time:
      return "time";
    case TNotProven::NodeFailed:
      return "node_failed";
    case TNotProven::PointRefused:
      return "point_refused";
  }
  return "";
}

// Collects an object's text from left to right. The opening brace comes with the first field, so
// at least one Field call must come before Text. Keys are neither escaped nor checked for repeats.
class TJsonLine {
 public:
  explicit TJsonLine(bool Exact) : FExact(Exact) {}

  // Json is inserted as it stands, so a string value must arrive already quoted and an array
  // already built. For example, phase 1 and then pivots 0 on an empty line leave
  // {"phase":1,"pivots":0 with the brace still open.
  TJsonLine& Field(const char* Key, const std::string& Json) {
    FText += FText.empty() ? "{\"" : ",\"";
    FText += Key;
    FText += "\":" + Json;
    return *this;
  }
  TJsonLine& Field(const char* Key, int64_t Value) { return Field(Key, std::to_string(Value)); }

  // With the exact flag, a fraction 1/2 gives the pair's second item as "1/2", and an empty
  // fraction gives null. The fraction is not escaped, so it must hold no quotes or backslashes.
  std::string Number(const TStepNumber& Value) const {
    if (!FExact) return JsonNumber(Value.Value);
    return "[" + JsonNumber(Value.Value) + "," + (Value.Exact.empty() ? "null" : "\"" + Value.Exact + "\"") +
           "]";
  }
  std::string Numbers(const std::vector<TStepNumber>& Values) const {
    std::string json = "[";
    for (size_t j = 0; j < Values.size(); ++j) json += (j > 0 ? "," : "") + Number(Values[j]);
    return json + "]";
  }
  // Names may hold quotes or other characters that JSON reserves, so each one is escaped by
  // JsonString.
  static std::string Names(const std::vector<std::string>& Values) {
    std::string json = "[";
    for (size_t j = 0; j < Values.size(); ++j)
      json += (j > 0 ? "," : "") + JsonString(QString::fromStdString(Values[j]));
    return json + "]";
  }

  // Maximize: the task's own sense, which the tableau's value is in.
  std::string Tableau(const TStepTableau& Tableau, bool Maximize) const {
    std::string rows = "[";
    // Each row goes through Numbers, so with the exact flag every cell of the tableau becomes a
    // pair.
    for (size_t i = 0; i < Tableau.Rows.size(); ++i) rows += (i > 0 ? "," : "") + Numbers(Tableau.Rows[i]);
    rows += "]";
    return "{\"columns\":" + Names(Tableau.ColumnNames) + ",\"basis\":" + Names(Tableau.RowBasis) +
           ",\"rows\":" + rows + ",\"b\":" + Numbers(Tableau.B) +
           ",\"criterion\":" + Numbers(Tableau.Criterion) + ",\"value\":" + Number(Tableau.Value) +
           ",\"maximize\":" + (Maximize ? "true" : "false") + "}";
  }

  // Returns a closed copy and leaves the collected text open.
  std::string Text() const { return FText + "}"; }

 private:
  bool FExact;
  std::string FText;
};

// Does no escaping, so it suits only plain words; free text needs JsonString.
std::string Quoted(const char* Text) { return std::string("\"") + Text + "\""; }

// Any sign other than rcLessEqual comes out as ">=", so callers must pass an inequality.
std::string RelationJson(uint8_t Sign) { return Quoted(Sign == rcLessEqual ? "<=" : ">="); }

// How an imported file's task was rewritten: one object a change.
std::string RewritingJson(const std::vector<TRewriteNote>& Notes) {
  std::string json = "[";
  // Kind is quoted without escaping and has to be a plain word, while Subject and Text may hold
  // any characters.
  for (size_t k = 0; k < Notes.size(); ++k)
    json += std::string(k > 0 ? "," : "") + "{\"kind\":" + Quoted(Notes[k].Kind.c_str()) +
            ",\"subject\":" + JsonString(QString::fromStdString(Notes[k].Subject)) +
            ",\"text\":" + JsonString(QString::fromStdString(Notes[k].Text)) + "}";
  return json + "]";
}

}  // namespace

std::string TraceStepJson(const TSolveRecord& Record, const TSolveStep& Step, bool Exact) {
  TJsonLine line(Exact);
  line.Field("event", Quoted(EventName(Step.Kind)))
      .Field("phase", Step.Phase)
      .Field("pivots", Step.Pivots)
      .Field("cuts", Step.Cuts);
  switch (Step.Kind) {
    case TStepKind::Start:
      line.Field("variables", Record.TaskVariables).Field("maximize", Record.Maximize ? "true" : "false");
      // Variable names are set for an imported task, so they decide whether the key appears. An
      // imported task with no changes still gets an empty array, which tells it apart from a grid
      // task.
      if (!Record.Names.Variables.empty()) line.Field("rewriting", RewritingJson(Record.Rewriting));
      if (Exact) {
        line.Field("exact_replay", Quoted(ReplayEndName(Record.Replay)));
        // The stop index means something only when the replay broke off on its budget, its
        // deadline or a divergence.
        if (Record.Replay != TReplayEnd::Complete && Record.Replay != TReplayEnd::NotReplayed)
          line.Field("exact_replay_step", static_cast<int64_t>(Record.ReplayStop));
      }
      break;
    case TStepKind::Pivot:
    case TStepKind::ArtificialOut: {
      // Number reads only the exact flag, so calling it inside the chain that is extending the
      // same line does not disturb the text.
      line.Field("rule", Quoted(RuleName(Step.Rule)))
          .Field("column", Step.EnteringColumn)
          .Field("row", Step.LeavingRow)
          .Field("pivot", line.Number(Step.PivotElement));
      // Built by hand because each item is an object: rows 0 and 2 give two objects joined by one
      // comma, and no ratios give an empty array.
      std::string ratios = "[";
      for (size_t k = 0; k < Step.Ratios.size(); ++k)
        ratios += std::string(k > 0 ? "," : "") + "{\"row\":" + std::to_string(Step.Ratios[k].Row) +
                  ",\"ratio\":" + line.Number(Step.Ratios[k].Ratio) + "}";
      line.Field("ratios", ratios + "]");
      // Depends on the step's own flag and not on Exact, so these keys can appear in a trace with
      // plain numbers too.
      if (Step.ExactDiffers)
        line.Field("exact_differs", "true")
            .Field("exact_column", Step.ExactEnteringColumn)
            .Field("exact_row", Step.ExactLeavingRow);
      break;
    }
    case TStepKind::RuleSwitch:
      line.Field("rule", Quoted(RuleName(Step.Rule)));
      break;
    case TStepKind::RowDropped:
      line.Field("row", Step.Row);
      break;
    case TStepKind::PhaseEnd:
      line.Field("result", Step.Result);
      break;
    case TStepKind::Cut:
      line.Field("source_row", Step.SourceRow)
          .Field("source_column", Step.SourceColumn)
          .Field("fractions", line.Numbers(Step.Fractions))
          .Field("fraction_b", line.Number(Step.FractionB))
          .Field("cut", line.Numbers(Step.CutCoefs))
          .Field("cut_b", line.Number(Step.CutB))
          .Field("task_cut", line.Numbers(Step.TaskCoefs))
          .Field("task_relation", RelationJson(Step.TaskSign))
          .Field("task_b", line.Number(Step.TaskB))
          .Field("bound_before", line.Number(Step.BoundBefore));
      // The key is left out when the record holds no cut in the file's variables. Names and
      // coefficients are separate arrays, to be matched by position.
      if (const auto& cut = Step.FileCut)
        line.Field("file_cut",
                   "{\"names\":" + TJsonLine::Names(cut->Names) + ",\"coefs\":" + line.Numbers(cut->Coefs) +
                       ",\"relation\":" + RelationJson(cut->Sign) + ",\"b\":" + line.Number(cut->B) + "}");
      break;
    case TStepKind::Rescue:
      // Every stage but ExactGomory is written as branch_and_bound, so a further stage would need
      // a word of its own here.
      line.Field("stage",
                 Quoted(Step.Stage == TRescueStage::ExactGomory ? "exact_gomory" : "branch_and_bound"))
          .Field("result", Step.Result);
      if (Step.Result == srNotProven) line.Field("not_proven", Quoted(NotProvenName(Step.NotProven)));
      break;
    case TStepKind::Outcome:
      line.Field("result", Step.Result).Field("certificate", CertificateName(Step.Certificate));
      if (Step.Result == srNotProven) line.Field("not_proven", Quoted(NotProvenName(Step.NotProven)));
      // Results without an answer leave both keys out instead of giving an empty point.
      if (HasAnswer(Step.Result))
        line.Field("x", line.Numbers(Step.Solution)).Field("value", line.Number(Step.Value));
      if (const auto& file = Step.FileAnswer)
        line.Field("file_answer", "{\"names\":" + TJsonLine::Names(file->Names) +
                                      ",\"x\":" + line.Numbers(file->Values) +
                                      ",\"value\":" + line.Number(file->Value) + "}");
      break;
    case TStepKind::PhaseOneStart:
      // After a cut the cut's row has no basic column, so the re-solve starts with phase one.
      if (Step.Cuts > 0) line.Field("reason", Quoted("cut"));
      break;
    // These kinds have no fields of their own, but they can still get a tableau or the shortened
    // mark below.
    case TStepKind::PhaseTwoStart:
    case TStepKind::Refresh:
      break;
  }
  // The mark tells a reader that a tableau belongs to this kind of step but was not kept in the
  // record. Kinds outside the list, such as a rule switch or an outcome, go without it silently,
  // so a new kind that carries a tableau must be added to the condition.
  if (Step.Tableau) {
    line.Field("tableau", line.Tableau(*Step.Tableau, Record.Maximize));
  } else if (Step.Kind == TStepKind::Pivot || Step.Kind == TStepKind::ArtificialOut ||
             Step.Kind == TStepKind::PhaseTwoStart || Step.Kind == TStepKind::PhaseOneStart ||
             Step.Kind == TStepKind::Cut || Step.Kind == TStepKind::Refresh) {
    line.Field("shortened", "true");
  }
  return line.Text();
}
