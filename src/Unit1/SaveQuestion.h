#pragma once
// The question asked before a task with unsaved changes is dropped.

#include <functional>

class QWidget;

enum class TSaveAnswer { Save, Discard, Cancel };
// Asks, over `parent`, whether to save; tests answer instead of the box.
using TSaveQuestion = std::function<TSaveAnswer(QWidget* parent)>;

// "Сохранить изменения в задаче?" with "Да", "Нет" and "Отмена"; Escape or closing the box cancels.
TSaveAnswer AskToSave(QWidget* parent);
