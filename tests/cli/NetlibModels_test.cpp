// Published LP models that nobody here wrote (the netlib LP test set: staircase, refinery, forestry and
// airline planning, in fixed-form MPS as the collection ships them, gzip-compressed), each solved by
// lintabo-solve to the optimum two independent simplex codes agree on, with a certificate: exact for the
// small ones, bounded for the larger ones, which have rows whose products are all 0 at the optimum and
// multipliers of rounding noise, or rows that repeat others.
#include <QJsonObject>
#include <QProcess>
#include <cmath>

#include "ProgramRun.h"
#include "int_simplex.h"

namespace {

struct TNetlibModel {
  const char* Name;
  double Optimum;
  const char* Certificate;
};

const TNetlibModel kModels[] = {
    {"afiro", -464.7531429, "exact"},
    {"sc50a", -64.57507706, "exact"},
    {"kb2", -1749.90013, "exact"},
    {"adlittle", 225494.9632, "exact"},
    {"blend", -30.81214985, "exact"},
    {"agg", -35991767.29, "bounded"},
    {"sctap1", 1412.25, "bounded"},
    {"capri", 2690.012914, "bounded"},
    {"bandm", -158.6280185, "bounded"},
    {"boeing1", -335.2135675, "bounded"},
    {"tuff", 0.2921477651, "bounded"},
    // Phase one drops 30 of its rows as combinations of the others; their multipliers are the free ones.
    {"scorpion", 1878.124823, "bounded"},
};

class NetlibModels : public TaskFolderTest, public testing::WithParamInterface<TNetlibModel> {};

TEST_P(NetlibModels, SolveToTheirOptimumWithACertificate) {
  const TNetlibModel& model = GetParam();
  const QString packed = QStringLiteral(MODELS_DIR "/netlib/%1.mps.gz").arg(QLatin1String(model.Name));
  const QString file = PathOf(QLatin1String(model.Name) + QStringLiteral(".mps"));
  QProcess gunzip;
  gunzip.setStandardOutputFile(file);
  gunzip.start(QStringLiteral("gzip"), {QStringLiteral("-dc"), packed});
  ASSERT_TRUE(gunzip.waitForFinished(10000) && gunzip.exitCode() == 0) << packed.toStdString();
  const TProgramRun run =
      RunSolver({QStringLiteral("--json"), QStringLiteral("--format"), QStringLiteral("mps"), file});
  const std::vector<QJsonObject> lines = JsonLines(run.Out);
  ASSERT_EQ(lines.size(), 1u) << run.Err.toStdString();
  const QJsonObject& answer = lines.front();
  ASSERT_EQ(answer[QStringLiteral("code")].toInt(-1), srSolved) << run.Out.toStdString();
  // The published optima are rounded to ten digits.
  EXPECT_NEAR(answer[QStringLiteral("value")].toDouble(), model.Optimum,
              1e-9 * std::fabs(model.Optimum) + 1e-9);
  EXPECT_EQ(answer[QStringLiteral("certificate")].toString(), QLatin1String(model.Certificate));
}

INSTANTIATE_TEST_SUITE_P(Models, NetlibModels, testing::ValuesIn(kModels),
                         [](const testing::TestParamInfo<TNetlibModel>& info) {
                           return std::string(info.param.Name);
                         });

}  // namespace
