#pragma once
// Qt's own texts (file dialogs, message box buttons, edit menus) in Russian, as the rest of the window.

class QCoreApplication;

// Loads Qt's Russian translations into the application, whatever the user's locale: the program speaks
// Russian only. False when they are not installed; Qt's texts then stay English.
bool InstallQtTranslations(QCoreApplication& application);
