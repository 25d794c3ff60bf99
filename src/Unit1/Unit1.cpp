#include "Unit1.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QToolButton>
#include <QUndoStack>
#include <QVBoxLayout>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <optional>
#include <utility>

#include "AnalysisWindow.h"
#include "AnswerList.h"
#include "CountChange.h"
#include "DecimalSeparator.h"
#include "DefaultButton.h"
#include "ErrorReport.h"
#include "FileErrors.h"
#include "GraphCommand.h"
#include "GridCommands.h"
#include "HelpWindow.h"
#include "ImportedRecord.h"
#include "MenuKeys.h"
#include "ModelCells.h"
#include "ModelFile.h"
#include "NumberText.h"
#include "OuterSize.h"
#include "ReadFile.h"
#include "ScopeExit.h"
#include "SolveOutcome.h"
#include "SolveRunner.h"
#include "SpinEdit.h"
#include "StatusText.h"
#include "StepWindow.h"
#include "StringGrid.h"
#include "TaskFile.h"
#include "TaskFileCells.h"
#include "TaskFromCells.h"
#include "TaskHistory.h"
#include "VariableMarks.h"
#include "WindowBeside.h"
#include "WindowPlacement.h"
#include "WindowSettings.h"
#include "about.h"

namespace {

constexpr int kDesignCount = 3;
constexpr int32_t kMaxSearchSeconds = 24 * 60 * 60;
const QString kCaption = QStringLiteral("Симплекс-метод с отсечениями Гомори");

std::filesystem::path FilePath(const QString& name) { return std::filesystem::path(name.toStdU16String()); }

// Import and export go by the extension: ".mps" is MPS, anything else CPLEX LP.
formats::TFileFormat ModelFormat(const std::filesystem::path& path) {
  return formats::FormatOfPath(path) == formats::TFileFormat::Mps ? formats::TFileFormat::Mps
                                                                  : formats::TFileFormat::Lp;
}

// A fixed-height panel of controls placed at their design positions, no narrower than they need.
QWidget* AddPanel(QWidget* form, const QString& name, int height) {
  auto* panel = new QWidget(form);
  panel->setObjectName(name);
  panel->setFixedHeight(height);
  panel->setMinimumWidth(370);
  return panel;
}

QLabel* AddLabel(QWidget* panel, const QString& text, int left, int top) {
  auto* label = new QLabel(text, panel);
  label->move(left, top);
  label->adjustSize();
  return label;
}

// The one local file a drag carries, or nothing.
std::optional<QString> DroppedFile(const QMimeData* data) {
  if (!data || !data->hasUrls() || data->urls().size() != 1 || !data->urls().front().isLocalFile())
    return std::nullopt;
  return data->urls().front().toLocalFile();
}

QLineEdit* AddReadOnlyEdit(QWidget* panel, int left, int top) {
  auto* edit = new QLineEdit(panel);
  edit->setGeometry(left, top, 337, 21);
  edit->setReadOnly(true);
  return edit;
}

}  // namespace

TfrmMain::TfrmMain(QWidget* parent)
    : QMainWindow(parent),
      dlgOpen(TFileDialogKind::Open, QStringLiteral("Lintabo файлы|*.ltb|Все файлы|*.*"),
              QStringLiteral("ltb")),
      dlgSave(TFileDialogKind::Save, QStringLiteral("Lintabo файлы|*.ltb"), QStringLiteral("ltb")),
      dlgImport(TFileDialogKind::Open, QStringLiteral("LP и MPS файлы|*.lp *.mps|Все файлы|*.*"),
                QStringLiteral("lp")),
      dlgExport(TFileDialogKind::Save, QStringLiteral("CPLEX LP файлы|*.lp|MPS файлы|*.mps"),
                QStringLiteral("lp")),
      FFileChooser(std::make_unique<TQtFileChooser>()),
      FSaveQuestion(AskToSave),
      FMarksQuestion(AskToExportMarks) {
  setWindowTitle(kCaption);
  setFont(QFont(QStringLiteral("MS Sans Serif"), 8));

  auto* central = new QWidget(this);
  auto* column = new QVBoxLayout(central);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  CreateTopPanel();
  sgData = new TStringGrid(central);
  sgData->setObjectName(QStringLiteral("sgData"));
  sgData->setMinimumHeight(130);
  CreateBottomPanel();
  // Nothing of the panels is cut off at the window's smallest.
  for (QWidget* panel : {Panel1, Panel2})
    panel->setMinimumWidth(std::max(panel->minimumWidth(), panel->childrenRect().right() + 8));
  column->addWidget(Panel1);
  column->addWidget(sgData, 1);
  column->addWidget(Panel2);
  setCentralWidget(central);

  status = new TStatusText(statusBar());
  statusBar()->setSizeGripEnabled(true);
  statusBar()->setFixedHeight(19);
  SolveRunner = new TSolveRunner(this, statusBar(), status);
  CreateMenu();

  setTabOrder(sgData, sedVars);
  setTabOrder(sedVars, Button1);
  setTabOrder(Button1, sedLimits);
  setTabOrder(sedLimits, chbInteger);
  setTabOrder(chbInteger, edtAnswer);
  setTabOrder(edtAnswer, edtOptimal);
  SetDefaultButton(this, Button1);
  FHistory = new TTaskHistory(*sgData, *sedVars, *sedLimits, this);
  FHistory->SetSideState([this] { return int(FBoxWithoutMarks); },
                         [this](int box) { FBoxWithoutMarks = Qt::CheckState(box); });
  // An answer shown belongs to the task in the grid, and an imported task is the file's only until edited.
  connect(&FHistory->Steps(), &QUndoStack::indexChanged, this, [this] {
    ClearAnswer();
    FImported.reset();
    if (FAnalysedCode) status->SetText(QString());  // the verdict was of the task before the edit
    ForgetAnalysis();
    if (FStepWindow) FStepWindow->SetStale(true);
    ShowMarksInBox();
  });
  connect(&FHistory->Steps(), &QUndoStack::cleanChanged, this, &TfrmMain::UpdateTitle);
  // Partly checked to checked changes what is solved as much as a tick does.
  connect(chbInteger, &QCheckBox::stateChanged, this, [this] {
    ClearAnswer();
    ForgetAnalysis();
    if (Marks().empty()) FBoxWithoutMarks = chbInteger->checkState();
  });
  // A click on the box says all or none: the marks of single variables go, as one step of the history.
  connect(chbInteger, &QCheckBox::clicked, this, [this] {
    RunGuarded([this] {
      if (Marks().empty()) return;
      FHistory->Record(TTaskHistory::TSource::Command, [this] {
        FBoxWithoutMarks = chbInteger->checkState();
        WriteMarks({});
      });
    });
  });
  sgData->horizontalHeader()->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(sgData->horizontalHeader(), &QWidget::customContextMenuRequested, this,
          [this](const QPoint& place) { RunGuarded([this, place] { ShowHeaderMenu(place); }); });
  new TGridCommands(*sgData, *sedVars, *sedLimits, *status, *FHistory, this);
  FGraph = new TGraphCommand(
      *N16, *sgData, *chbInteger, [this]() -> TFileChooser& { return *FFileChooser; },
      [this] { return FImported ? ImportedRecordNames(*FImported) : TRecordNames{}; }, this);
  setAcceptDrops(true);

  // The design place and size; the settings then move the window.
  move(224, 89);
  auto* designSize = new TOuterSize(*this, QSize(657, 540));
  FormCreate(designSize);
  FHistory->Forget();  // the task as the program starts is no change
  UpdateTitle();
}

TfrmMain::~TfrmMain() {
  // The history empties itself as it goes, after the answer fields have gone.
  disconnect(&FHistory->Steps(), nullptr, this, nullptr);
}

void TfrmMain::CreateTopPanel() {
  Panel1 = AddPanel(this, QStringLiteral("Panel1"), 100);
  Label1 = AddLabel(Panel1, QStringLiteral("Количество переменных:"), 16, 28);
  sedVars = new TSpinEdit(kMinTaskCount, kMaxTaskCount, kDesignCount, Panel1);
  sedVars->setGeometry(152, 19, 65, 22);
  Button1 = new QPushButton(QStringLiteral("Решить"), Panel1);
  Button1->setGeometry(256, 16, 89, 25);
  Button1->setDefault(true);
  Label2 = AddLabel(Panel1, QStringLiteral("Количество ограничений:"), 16, 52);
  sedLimits = new TSpinEdit(kMinTaskCount, kMaxTaskCount, kDesignCount, Panel1);
  sedLimits->setGeometry(152, 51, 65, 22);
  chbInteger = new QCheckBox(QStringLiteral("Решение должно быть целочисленным"), Panel1);
  chbInteger->setGeometry(256, 56, 345, 17);

  connect(sedVars, &TSpinEdit::Changed, this, &TfrmMain::sedVarsChange);
  connect(sedLimits, &TSpinEdit::Changed, this, &TfrmMain::sedLimitsChange);
  connect(Button1, &QPushButton::clicked, this, &TfrmMain::Button1Click);
}

void TfrmMain::CreateBottomPanel() {
  Panel2 = AddPanel(this, QStringLiteral("Panel2"), 83);
  Label3 = AddLabel(Panel2, QStringLiteral("Решение:"), 144, 28);
  edtAnswer = AddReadOnlyEdit(Panel2, 200, 20);
  btnAnswerList = new QToolButton(Panel2);
  btnAnswerList->setText(QStringLiteral("…"));
  btnAnswerList->setToolTip(QStringLiteral("Решение по переменным"));
  btnAnswerList->setGeometry(540, 20, 23, 21);
  btnAnswerList->setEnabled(false);  // until an answer is shown
  connect(btnAnswerList, &QToolButton::clicked, this, [this] {
    RunGuarded([this] {
      FAnswerList->show();
      FAnswerList->raise();
    });
  });
  FAnswerList = new TAnswerList(this);
  Label4 = AddLabel(Panel2, QStringLiteral("Оптимальное значение функции:"), 24, 52);
  edtOptimal = AddReadOnlyEdit(Panel2, 200, 44);
}

void TfrmMain::CreateMenu() {
  MainMenu1 = menuBar();
  N1 = MainMenu1->addMenu(QStringLiteral("&Файл"));
  N2 = N1->addAction(QStringLiteral("&Открыть..."));
  N3 = N1->addAction(QStringLiteral("&Сохранить"));
  N4 = N1->addAction(QStringLiteral("Сохранить &как..."));
  N12 = N1->addAction(QStringLiteral("&Импорт..."));
  N13 = N1->addAction(QStringLiteral("&Экспорт..."));
  N5 = N1->addSeparator();
  N6 = N1->addAction(QStringLiteral("В&ыход"));
  N7 = MainMenu1->addMenu(QStringLiteral("&Задача"));
  N8 = N7->addAction(QStringLiteral("&Решить"));
  N9 = N7->addAction(QStringLiteral("О&чистить"));
  N14 = N7->addAction(QStringLiteral("&Ход решения..."));
  N14->setEnabled(false);  // until a solve has left its record
  N15 = N7->addAction(QStringLiteral("&Анализ решения..."));
  N15->setEnabled(false);  // until a solve has reached a verdict
  N16 = N7->addAction(QStringLiteral("&График..."));
  N18 = N7->addAction(QStringLiteral("&Время поиска..."));
  N7->setToolTipsVisible(true);  // the graph's item says why it is disabled
  N10 = MainMenu1->addMenu(QStringLiteral("&Справка"));
  N17 = N10->addAction(QStringLiteral("&Руководство"));
  N17->setShortcut(QKeySequence::HelpContents);
  N11 = N10->addAction(QStringLiteral("&О программе..."));
  N2->setShortcut(QKeySequence::Open);
  N3->setShortcut(QKeySequence::Save);
  N4->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
  EnableMenuKeys(MainMenu1);

  connect(N2, &QAction::triggered, this, &TfrmMain::N2Click);
  connect(N3, &QAction::triggered, this, &TfrmMain::N3Click);
  connect(N4, &QAction::triggered, this, &TfrmMain::N4Click);
  connect(N12, &QAction::triggered, this, &TfrmMain::N12Click);
  connect(N13, &QAction::triggered, this, &TfrmMain::N13Click);
  connect(N6, &QAction::triggered, this, &TfrmMain::N6Click);
  connect(N8, &QAction::triggered, this, &TfrmMain::N8Click);
  connect(N9, &QAction::triggered, this, &TfrmMain::N9Click);
  connect(N14, &QAction::triggered, this, &TfrmMain::N14Click);
  connect(N15, &QAction::triggered, this, &TfrmMain::N15Click);
  connect(N11, &QAction::triggered, this, &TfrmMain::N11Click);
  connect(N17, &QAction::triggered, this, &TfrmMain::N17Click);
  connect(N18, &QAction::triggered, this, &TfrmMain::N18Click);
}

void TfrmMain::FormCreate(QObject* designSize) {
  RunGuarded([this, designSize] {
    // The grid is laid out even when a setting cannot be read; the error still reaches the user.
    const TScopeExit layOut([this] {
      FIniFile.reset();
      // No stored or design size may be larger than the screen, at any scale.
      if (!isMaximized()) FitToScreen(*this);
      // A stored place off every screen would leave the title bar out of reach. (A move when none is needed
      // would end a maximised state.)
      const QPoint place = PlaceOnScreens(QRect(pos(), size()), AvailableScreenAreas());
      if (place != pos()) move(place);
      InitGrid();
    });
    FIniFile = std::make_unique<TRegIniFile>(QString::fromLatin1(kProgramKeyPath));
    ReadWindowSettings(
        *FIniFile,
        {.Top = [this](int32_t top) { move(x(), top); },
         .Left = [this](int32_t left) { move(left, y()); },
         // None stored leaves the design size; a stored one is not sized
         // again once framed. The minimum size holds.
         .Width =
             [this, designSize](int32_t width) {
               if (width <= 0) return;
               removeEventFilter(designSize);
               resize(width, height());
             },
         .Height =
             [this](int32_t height) {
               if (height > 0) resize(width(), height);
             },
         .InitMax =
             [this](bool maximized) { setWindowState(maximized ? Qt::WindowMaximized : Qt::WindowNoState); },
         .VarCount = [this](int32_t count) { sedVars->SetValue(count); },
         .LimitsCount = [this](int32_t count) { sedLimits->SetValue(count); },
         .Integer = [this](bool integer) { chbInteger->setChecked(integer); },
         .SearchTime =
             [this](int32_t seconds) { FSearchSeconds = std::clamp(seconds, 1, kMaxSearchSeconds); }});
  });
}

void TfrmMain::FormClose() {
  RunGuarded([this] {
    const TScopeExit release([this] { FIniFile.reset(); });
    FIniFile = std::make_unique<TRegIniFile>(QString::fromLatin1(kProgramKeyPath));
    WriteWindowSettings(*FIniFile, {.Top = y(),
                                    .Left = x(),
                                    .Width = (isMaximized() ? normalGeometry().size() : size()).width(),
                                    .Height = (isMaximized() ? normalGeometry().size() : size()).height(),
                                    .InitMax = isMaximized(),
                                    .VarCount = sedVars->Value(),
                                    .LimitsCount = sedLimits->Value(),
                                    .Integer = chbInteger->checkState() == Qt::Checked,
                                    .SearchTime = FSearchSeconds});
  });
}

void TfrmMain::closeEvent(QCloseEvent* event) {
  // A running solve is stopped first; the solve command closes the window once it has ended.
  if (SolveRunner->Running()) {
    FCloseAfterSolve = true;
    SolveRunner->Stop();
    event->ignore();
    return;
  }
  if (!MayDropTask()) {
    event->ignore();
    return;
  }
  FormClose();
  event->accept();
}

bool TfrmMain::MayDropTask() {
  if (FHistory->Steps().isClean()) return true;
  const TSaveAnswer answer = FSaveQuestion(this);
  return answer == TSaveAnswer::Discard || (answer == TSaveAnswer::Save && SaveCommand(false));
}

void TfrmMain::InitGrid() {
  const int oldColumns = sgData->ColCount();
  const int oldRows = sgData->RowCount();
  for (int row = 1; row < oldRows; ++row) sgData->SetCell(0, row, QString());

  // A typed value below 1 is set back only when the spin edit loses the focus; lay out at least one.
  const int n = std::max(1, sedVars->Value());
  const int m = std::max(1, sedLimits->Value());
  // The task keeps its meaning: relations, right-hand sides and the criterion kind move with the count,
  // in the hidden rows too.
  const TCellWrites moves =
      VariableCountWrites([this](int column, int row) { return sgData->Cell(column, row); }, oldColumns - 3,
                          n, sgData->StoredRows() - 1);
  for (const TCellWrite& write : moves) sgData->SetCell(write.Column, write.Row, write.Text);
  sgData->SetColCount(n + 3);
  sgData->SetRowCount(m + 2);

  sgData->SetCell(0, 1, QStringLiteral("L(X) = "));
  for (int i = 1; i <= m; ++i) sgData->SetCell(0, i + 1, QStringLiteral("g%1(x): ").arg(i));
  // A variable's header keeps its mark; it moved along with its column.
  for (int j = 1; j <= n; ++j) sgData->SetCell(j, 0, VariableHeader(j, HeaderMarked(sgData->Cell(j, 0))));
  sgData->SetCell(n + 1, 0, QStringLiteral("знак"));
  sgData->SetCell(n + 1, 1, QStringLiteral("--->"));
  sgData->SetCell(n + 2, 0, QStringLiteral("b"));
  // A fresh or cleared grid starts as a minimisation; a kind typed earlier moved along with its column.
  if (sgData->Cell(n + 2, 1).isEmpty()) sgData->SetCell(n + 2, 1, QStringLiteral("min"));
}

bool TfrmMain::ReadTask() {
  const int n = sgData->ColCount() - 3;
  const int m = sgData->RowCount() - 2;
  TReadTaskResult result = ReadTaskFromCells(
      [this](int column, int row) { return sgData->Cell(column, row); }, n, m, DecimalSeparator());
  if (!result.Simplex) {
    status->SetText(ReadErrorText(result));
    if (result.BadCell) sgData->ShowCell(result.BadCell->x(), result.BadCell->y());
    return false;
  }
  FSimplex = std::move(result.Simplex);
  FSimplex->SetMarked(Marks());
  FSimplex->SetSearchTime(std::chrono::seconds(FSearchSeconds));
  return true;
}

std::vector<bool> TfrmMain::Marks() const {
  return MarksOfCells([this](int column, int row) { return sgData->Cell(column, row); },
                      sgData->ColCount() - 3);
}

void TfrmMain::WriteMarks(std::vector<bool> marks) {
  marks.resize(std::size_t(sgData->ColCount() - 3), false);
  for (const TCellWrite& write :
       MarkWrites([this](int column, int row) { return sgData->Cell(column, row); }, marks))
    sgData->SetCell(write.Column, write.Row, write.Text);
}

void TfrmMain::ShowMarksInBox() {
  // Without marks the box says what it said when they came (or, undone and redone, when they went).
  const Qt::CheckState state = IntegerBoxState(Marks()).value_or(FBoxWithoutMarks);
  chbInteger->setCheckState(state);
  chbInteger->setTristate(state == Qt::PartiallyChecked);
}

bool TfrmMain::VariableWhole(int variable) const {
  const std::vector<bool> marks = Marks();
  if (marks.empty()) return chbInteger->checkState() == Qt::Checked;
  return variable >= 1 && variable <= int(marks.size()) && marks[std::size_t(variable - 1)];
}

void TfrmMain::MarkVariable(int variable, bool whole) {
  const int n = sgData->ColCount() - 3;
  if (variable < 1 || variable > n || VariableWhole(variable) == whole) return;
  const std::vector<bool> before = Marks();
  const bool allWhole = before.empty() && chbInteger->checkState() == Qt::Checked;
  const std::vector<bool> marks = MarksWith(before, n, allWhole, variable, whole);
  FHistory->Record(TTaskHistory::TSource::Command, [this, &marks] {
    // The last mark taken away leaves no variable whole.
    if (std::find(marks.begin(), marks.end(), true) == marks.end()) FBoxWithoutMarks = Qt::Unchecked;
    WriteMarks(marks);
  });
}

void TfrmMain::ShowHeaderMenu(const QPoint& place) {
  const QHeaderView* header = sgData->horizontalHeader();
  const int variable = header->logicalIndexAt(place) + 1;  // section 0 is the column of x1
  if (variable < 1 || variable > sgData->ColCount() - 3) return;
  QMenu menu(this);
  QAction* whole = menu.addAction(QStringLiteral("&Целочисленная переменная"));
  whole->setCheckable(true);
  whole->setChecked(VariableWhole(variable));
  if (menu.exec(header->viewport()->mapToGlobal(place)) == whole) MarkVariable(variable, whole->isChecked());
}

void TfrmMain::sedVarsChange() {
  RunGuarded([this] { FHistory->Record(TTaskHistory::TSource::VarCount, [this] { InitGrid(); }); });
}

void TfrmMain::sedLimitsChange() {
  RunGuarded([this] { FHistory->Record(TTaskHistory::TSource::LimitCount, [this] { InitGrid(); }); });
}

void TfrmMain::Button1Click() {
  // The window refuses input while a solve runs, but a command can still be called from code.
  if (SolveRunner->Running()) return;
  RunGuarded([this] {
    if (!ReadTask()) {
      ClearAnswer();
      return;
    }
    // No solver outlives its command, however the solve ends; a close asked for meanwhile comes last.
    const TScopeExit dropSolver([this] {
      FSimplex.reset();
      if (std::exchange(FCloseAfterSolve, false)) close();
    });

    TSolveRecord record;
    // A partly checked box is checked too: the solver whole-makes the variables it was given marked.
    if (FImported) record.Names = ImportedRecordNames(*FImported);
    const int32_t code = SolveRunner->Run(*FSimplex, chbInteger->isChecked(), record);
    if (FImported) DescribeImport(record, *FImported, DecimalSeparator());
    const bool stopped = SolveRunner->StopAsked() && code != srSolved;
    const auto text =
        stopped ? StatusTextAfterStop(code, FSimplex->GetCriterionValue(), FSimplex->GetBound(),
                                      DecimalSeparator())
        : code == srCutLimit && chbInteger->isChecked()
            ? SearchTimeOutText(FSearchSeconds)
            : SolveStatusText(code, FSimplex->GetCriterionValue(), FSimplex->GetBound(), DecimalSeparator());
    const QString marked = MarkedNamesLine(MarkedNames(Marks(), FImported ? &*FImported : nullptr));
    if (text) status->SetText(marked.isEmpty() ? *text : *text + u' ' + marked);
    SetSolveRecord(std::move(record));
    if (HasAnswer(code))
      ShowAnswer(ShownAnswer(ProvenPoint(*FSimplex, code), FSimplex->GetCriterionValue(),
                             FImported ? &*FImported : nullptr, DecimalSeparator()));
    else if (!stopped)
      ClearAnswer();  // a stop leaves the answer of this same task, if one was shown
    KeepForAnalysis(code);
  });
}

void TfrmMain::N2Click() {
  RunGuarded([this] {
    if (!MayDropTask()) return;
    dlgOpen.Title = QStringLiteral("Открыть задачу...");
    if (dlgOpen.Execute(this, *FFileChooser)) OpenTask(dlgOpen.FileName);
  });
}

void TfrmMain::OpenTask(const QString& fileName) {
  RunGuarded([this, fileName] {
    dlgOpen.FileName = fileName;
    bool opened = false;
    FHistory->Record(TTaskHistory::TSource::Command, [this, &opened] { opened = ReadTaskFile(); });
    ClearAnswer();
    FImported.reset();
    if (!opened) return;
    // Undo must not bring the earlier task back under this file's name.
    FHistory->Forget();
    FTaskFileName = fileName;
    UpdateTitle();
    status->SetText(QStringLiteral("Задача открыта из файла ") + QFileInfo(fileName).fileName());
  });
}

bool TfrmMain::ReadTaskFile() {
  try {
    // The file stays locked until the reading ends, however it ends.
    taskfile::TReadFile file(FilePath(dlgOpen.FileName));
    taskfile::TTaskReader reader(file);
    const taskfile::TTaskHeader header = taskfile::ReadTaskHeader(reader);
    sedVars->SetValue(HeldTaskCount(header.VarCount));
    sedLimits->SetValue(HeldTaskCount(header.LimitCount));
    InitGrid();
    WriteMarks({});
    ReadTaskRows(reader, sgData->ColCount(), sgData->RowCount(),
                 [this](int column, int row, const QString& text) { sgData->SetCell(column, row, text); });
    return true;
  } catch (...) {
    status->SetText(QStringLiteral("Не удалось открыть файл: ") + OpenErrorText(CaughtFileError()));
    return false;
  }
}

void TfrmMain::dragEnterEvent(QDragEnterEvent* event) {
  if (DroppedFile(event->mimeData()))
    event->acceptProposedAction();
  else
    event->ignore();
}

void TfrmMain::dropEvent(QDropEvent* event) {
  const auto file = DroppedFile(event->mimeData());
  if (!file) {
    event->ignore();
    return;
  }
  event->acceptProposedAction();
  RunGuarded([this, &file] {
    if (MayDropTask()) OpenFile(*file);
  });
}

void TfrmMain::N3Click() { SaveCommand(false); }

void TfrmMain::N4Click() { SaveCommand(true); }

bool TfrmMain::SaveCommand(bool askName) {
  bool saved = false;
  RunGuarded([this, askName, &saved] {
    // A task file cannot hold the marks: the user hears it before anything is written.
    if (const QStringList names = MarkedNames(Marks(), nullptr); !names.isEmpty()) {
      const TMarksAnswer answer = FMarksQuestion(this, names);
      if (answer == TMarksAnswer::Cancel) return;
      if (answer == TMarksAnswer::Export) {
        saved = ExportCommand();
        return;
      }
    }
    // Save writes the file the title names; an imported or a new task has none yet.
    QString fileName = FTaskFileName;
    if (askName || fileName.isEmpty()) {
      dlgSave.Title = QStringLiteral("Сохранить задачу как...");
      if (!FTaskFileName.isEmpty()) dlgSave.FileName = FTaskFileName;
      if (!dlgSave.Execute(this, *FFileChooser)) return;
      fileName = dlgSave.FileName;
    }
    saved = SaveTask(fileName);
  });
  return saved;
}

bool TfrmMain::SaveTask(const QString& fileName) {
  try {
    const int n = sgData->ColCount() - 3;
    const int m = sgData->RowCount() - 2;
    taskfile::SaveTaskFile(FilePath(fileName), n, m, [this](int column, int row) {
      return sgData->Cell(column, row).toStdU16String();
    });
  } catch (...) {
    status->SetText(QStringLiteral("Не удалось сохранить файл: ") +
                    QString::fromUtf8(CaughtFileError().what()));
    return false;
  }
  FTaskFileName = fileName;
  FHistory->MarkSaved();
  UpdateTitle();
  status->SetText(QStringLiteral("Задача сохранена в файл ") + QFileInfo(fileName).fileName());
  return true;
}

// Import: an LP or MPS task, rewritten into the solver's form, fills the grid as Open does; its integer
// marks set the integer box when they are on every variable or none, else they mark the columns.
void TfrmMain::N12Click() {
  RunGuarded([this] {
    if (!MayDropTask()) return;
    dlgImport.Title = QStringLiteral("Импортировать задачу...");
    if (dlgImport.Execute(this, *FFileChooser)) ImportTask(dlgImport.FileName);
  });
}

void TfrmMain::ImportTask(const QString& fileName) {
  RunGuarded([this, &fileName] {
    dlgImport.FileName = fileName;
    try {
      const std::filesystem::path path = FilePath(fileName);
      const formats::TLpModel model =
          formats::ReadModelFile(path, ModelFormat(path), {.MaxCount = formats::kMaxGridCount});
      formats::TStandardTask task = formats::ToStandardForm(model, path.string());
      // The grid takes the task as one step of the history, as Open does.
      FHistory->Record(TTaskHistory::TSource::Command, [this, &task] {
        sedVars->SetValue(int(task.ColumnCount));
        sedLimits->SetValue(int(task.Rows.size()));
        InitGrid();
        const QChar separator = DecimalSeparator();
        for (int row = 1; row < sgData->RowCount(); ++row)
          for (int column = 1; column < sgData->ColCount(); ++column)
            sgData->SetCell(column, row, ModelCellText(task, column, row, separator));
        WriteMarks(task.Marked);
      });
      // The task is in its file: nothing to save, and nothing of the earlier task to undo into.
      FHistory->Forget();
      ClearAnswer();
      if (task.Marked.empty()) chbInteger->setChecked(task.Integer);
      ShowMarksInBox();
      // The answers of this task are shown in the file's terms until the task is edited.
      FImported = std::move(task);
      FTaskFileName.clear();
      UpdateTitle();
      status->SetText(QStringLiteral("Задача импортирована из файла ") + QFileInfo(fileName).fileName());
    } catch (...) {
      status->SetText(QStringLiteral("Не удалось импортировать файл: ") +
                      QString::fromUtf8(CaughtFileError().what()));
    }
  });
}

void TfrmMain::OpenFile(const QString& fileName) {
  if (formats::FormatOfPath(FilePath(fileName)) == formats::TFileFormat::Ltb)
    OpenTask(fileName);
  else
    ImportTask(fileName);
}

// Export: the grid's task, read as Solve reads it, written as LP or MPS by the chosen extension.
void TfrmMain::N13Click() {
  RunGuarded([this] { ExportCommand(); });
}

bool TfrmMain::ExportCommand() {
  bool exported = false;
  RunGuarded([this, &exported] {
    const int n = sgData->ColCount() - 3;
    const int m = sgData->RowCount() - 2;
    const TReadTaskResult read = ReadTaskFromCells(
        [this](int column, int row) { return sgData->Cell(column, row); }, n, m, DecimalSeparator());
    if (!read.Simplex) {
      status->SetText(ReadErrorText(read));
      return;
    }
    read.Simplex->SetMarked(Marks());
    dlgExport.Title = QStringLiteral("Экспортировать задачу...");
    if (!dlgExport.Execute(this, *FFileChooser)) return;
    try {
      const std::filesystem::path path = FilePath(dlgExport.FileName);
      formats::WriteModelFile(path, ModelOfTask(*read.Simplex, chbInteger->isChecked()), ModelFormat(path));
      status->SetText(QStringLiteral("Задача экспортирована в файл ") +
                      QFileInfo(dlgExport.FileName).fileName());
      exported = true;
    } catch (...) {
      status->SetText(QStringLiteral("Не удалось экспортировать файл: ") +
                      QString::fromUtf8(CaughtFileError().what()));
    }
  });
  return exported;
}

void TfrmMain::N6Click() {
  RunGuarded([this] { close(); });
}

void TfrmMain::N8Click() { Button1Click(); }

void TfrmMain::N9Click() {
  RunGuarded([this] {
    FHistory->Record(TTaskHistory::TSource::Command, [this] { ClearTask(); });
    ClearAnswer();
    FImported.reset();
    status->SetText(QStringLiteral("Задача очищена."));
  });
}

void TfrmMain::ShowAnswer(const TShownAnswer& answer) {
  FAnswerList->SetAnswer(answer);
  btnAnswerList->setEnabled(true);
  edtOptimal->setText(answer.Value);
  edtAnswer->setText(answer.Point);
  edtAnswer->setCursorPosition(0);  // a long point shows from its start
}

void TfrmMain::ClearAnswer() {
  FAnswerList->SetAnswer({});
  btnAnswerList->setEnabled(false);
  edtOptimal->clear();
  edtAnswer->clear();
}

void TfrmMain::UpdateTitle() {
  QString title = FTaskFileName.isEmpty()
                      ? kCaption
                      : QFileInfo(FTaskFileName).fileName() + QStringLiteral(" — ") + kCaption;
  if (!FHistory->Steps().isClean()) title.prepend(u'*');
  setWindowTitle(title);
}

void TfrmMain::SetSolveRecord(TSolveRecord Record) {
  FSolveTask = TaskTextFromCells([this](int column, int row) { return sgData->Cell(column, row); },
                                 sgData->ColCount() - 3, sgData->RowCount() - 2, Record.Names);
  FSolveTask.Whole = MarkedNames(Marks(), FImported ? &*FImported : nullptr);
  FSolveRecord = std::move(Record);
  N14->setEnabled(true);
  if (FStepWindow) FStepWindow->SetRecord(*FSolveRecord, FSolveTask);
  FGraph->SetRecord(*FSolveRecord, FSolveTask);
}

void TfrmMain::N14Click() {
  RunGuarded([this] {
    if (!FSolveRecord) return;
    if (!FStepWindow) {
      FStepWindow = new TStepWindow([this]() -> TFileChooser& { return *FFileChooser; }, this);
      connect(FStepWindow, &TStepWindow::StepShown, FGraph, &TGraphCommand::ShowStep);
      FStepWindow->SetRecord(*FSolveRecord, FSolveTask);
      FStepWindow->SetAnalysis(FAnalysis ? &*FAnalysis : nullptr, &FAnalysisNames);
      FStepWindow->SetAnalysisRequest([this] {
        if (FAnalysedCode && !FAnalysis && !SolveRunner->Running()) ComputeAnalysis();
      });
      // Beside the main window, so that neither hides the other.
      PlaceBesideWindow(*FStepWindow, *this);
    }
    FStepWindow->show();
    FStepWindow->raise();
    FStepWindow->activateWindow();
  });
}

void TfrmMain::KeepForAnalysis(int32_t Code) {
  // Made when first asked for: the conflict search re-solves the task row by row, and the exact view
  // factors the basis in fractions.
  ForgetAnalysis();
  if (!IsAnalysed(Code)) return;
  FAnalysedCode = Code;
  FAnalysed = std::move(FSimplex);
  N15->setEnabled(true);
}

void TfrmMain::ForgetAnalysis() {
  FAnalysedCode.reset();
  FAnalysed.reset();
  FAnalysis.reset();
  sgData->SetMarkedRows({});
  N15->setEnabled(false);
  if (FStepWindow) FStepWindow->SetAnalysis(nullptr, nullptr);
  if (FAnalysisWindow) FAnalysisWindow->hide();
}

void TfrmMain::N15Click() {
  if (SolveRunner->Running()) return;
  RunGuarded([this] {
    if (!FAnalysedCode) return;
    if (!FAnalysis && !ComputeAnalysis()) return;
    if (!FAnalysisWindow) {
      FAnalysisWindow = new TAnalysisWindow([this]() -> TFileChooser& { return *FFileChooser; }, this);
      // Beside the main window, and beside the step window too when it is open.
      PlaceBesideWindow(*FAnalysisWindow, *this, FStepWindow);
    }
    FAnalysisWindow->SetAnalysis(*FAnalysis, FAnalysisNames, FSolveTask);
    FAnalysisWindow->show();
    FAnalysisWindow->raise();
    FAnalysisWindow->activateWindow();
  });
}

bool TfrmMain::ComputeAnalysis() {
  // Off the window's thread, as a solve runs: the conflict search re-solves the task row by row, for a
  // few seconds at most or until stopped, and then gives its set as it stands.
  static constexpr std::chrono::seconds kConflictTime{10};
  const TIntSimplex& solved = *FAnalysed;
  const int32_t code = *FAnalysedCode;
  const bool integer = chbInteger->isChecked();
  std::optional<TSolveAnalysis> analysis;
  SolveRunner->RunWork(
      [&solved, code, integer, &analysis](TSolveProgress& progress) {
        analysis = ::AnalyseSolve(solved, code, integer, true,
                                  TSolveDeadline::In(kConflictTime).StoppedBy(&progress));
      },
      [code](const TSolveProgress&, std::chrono::milliseconds elapsed) {
        return AnalysisProgressText(code == srNoBasis, elapsed);
      });
  // A close asked for meanwhile stopped the search; the window goes now.
  if (std::exchange(FCloseAfterSolve, false)) {
    close();
    return false;
  }
  FAnalysis = std::move(analysis);
  FAnalysisNames = FImported ? ImportedAnalysisNames(*FImported) : TAnalysisNames{};
  QList<int> conflict;
  if (FAnalysis->Conflict)
    for (const int32_t row : FAnalysis->Conflict->Rows) conflict << row + 2;  // below the header and L(X)
  sgData->SetMarkedRows(conflict);
  if (FStepWindow) FStepWindow->SetAnalysis(&*FAnalysis, &FAnalysisNames);
  return true;
}

void TfrmMain::ClearTask() {
  const int columns = sgData->ColCount();
  const int rows = sgData->RowCount();
  for (int row = 0; row < rows; ++row)
    for (int column = 0; column < columns; ++column) sgData->SetCell(column, row, QString());
  InitGrid();
}

void TfrmMain::N11Click() {
  RunGuarded([this] {
    if (FAboutBox) FAboutBox->exec();
  });
}

void TfrmMain::N17Click() {
  RunGuarded([this] { ShowUserGuide(this); });
}

void TfrmMain::N18Click() {
  RunGuarded([this] {
    bool ok = false;
    const int seconds = QInputDialog::getInt(
        this, QStringLiteral("Время поиска"),
        QStringLiteral("Сколько секунд целочисленный поиск может идти после отсечений Гомори\n"
                       "(ветвей и границ и точного метода вместе):"),
        FSearchSeconds, 1, kMaxSearchSeconds, 10, &ok);
    if (ok) SetSearchSeconds(seconds);
  });
}
