#pragma once
// The question asked before a task with unsaved changes is dropped.

#include <QStringList>
#include <functional>

class QWidget;

enum class TSaveAnswer { Save, Discard, Cancel };
// Asks, over `parent`, whether to save; tests answer instead of the box.
using TSaveQuestion = std::function<TSaveAnswer(QWidget* parent)>;

// "Сохранить изменения в задаче?" with "Да", "Нет" and "Отмена"; Escape or closing the box cancels.
TSaveAnswer AskToSave(QWidget* parent);

enum class TMarksAnswer { Export, Save, Cancel };
// Asks, over `parent`, what to do with a task whose integer marks (the names in `names`) a task file
// cannot hold; tests answer instead of the box.
using TMarksQuestion = std::function<TMarksAnswer(QWidget* parent, const QStringList& names)>;

// "Файл задачи не хранит ... Экспортировать задачу в LP или MPS?" with "Да" (export), "Нет" (save without
// the marks) and "Отмена"; Escape or closing the box cancels.
TMarksAnswer AskToExportMarks(QWidget* parent, const QStringList& names);
