/*
 * Chooses which point to show after a solve and writes it as display texts. ProvenPoint picks the
 * numbers; ShownAnswer formats them, first mapping them to the file's variables if the task was
 * imported.
 */
#include "ShownAnswer.h"

#include "NumberText.h"
#include "SolveOutcome.h"

TShownAnswer ShownAnswer(const TExtArray& solution, long double value, const formats::TStandardTask* file,
                         QChar separator) {
  TShownAnswer shown;
  if (!file) {
    shown.Value = NumberToDisplayText(value, separator);
    shown.Point = SolutionText(solution, separator);
    for (std::size_t j = 0; j < solution.size(); ++j)
      shown.Variables.emplace_back(QStringLiteral("x%1").arg(j + 1),
                                   NumberToDisplayText(solution[j], separator));
    return shown;
  }
  const std::vector<long double> point = formats::FileSolution(*file, solution);
  shown.Value = NumberToDisplayText(formats::FileValue(*file, value), separator);
  // Stops at the shorter of the two lists, so neither is read past its end.
  for (std::size_t j = 0; j < point.size() && j < file->Names.size(); ++j) {
    const QString name = QString::fromStdString(file->Names[j]);
    const QString number = NumberToDisplayText(point[j], separator);
    if (j > 0) shown.Point += QStringLiteral("; ");
    shown.Point += name + QStringLiteral(" = ") + number;
    shown.Variables.emplace_back(name, number);
  }
  return shown;
}

TExtArray ProvenPoint(const TIntSimplex& solved, int32_t code) {
  const TCertificate& certificate = solved.GetCertificate();
  TExtArray point = solved.GetSolution();
  // The certificate must prove this very result code and have a point of the same length;
  // otherwise the solver's own point stands.
  if (certificate.Kind == TCertificateKind::Exact && certificate.Code == code &&
      certificate.Point.size() == point.size())
    point = certificate.Point;
  return point;
}
