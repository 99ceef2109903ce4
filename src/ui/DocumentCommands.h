#pragma once

#include <QObject>
#include <QString>

namespace hueloom {

class Form_RGB;
class AppState;

inline const QString MessageLockedRelease =
    QStringLiteral("データはロックされています。解除してから操作してください。");
inline const QString MessageLocked = QStringLiteral("データはロックされています。");
inline const QString MessageNothingToSave = QStringLiteral("データがありません");
inline const QString QuestionDiscardForNew = QStringLiteral(
    "現在編集中のデータがあります。続行するとそのデータは失われます。構わず続行しますか。");

// New, Save, Save As, the change check and the closing sequence.
class DocumentCommands : public QObject {
    Q_OBJECT
public:
    explicit DocumentCommands(Form_RGB& form);

    void New();
    void Save();
    void SaveAs();
    // The change check: sets DiffersFromFile.
    void compare();
    // Runs compare and, when the list differs from its file, asks whether to save it
    // (Yes saves). Returns the answer, or Yes's absence as No when nothing differs.
    enum class SaveAnswer { NoChange, Yes, No, Cancel };
    SaveAnswer AskToSaveChanges();
    // The closing sequence; false keeps the window open.
    bool MayClose();

    // DefaultFolder/新規(k).hl with the lowest k whose file does not exist.
    QString NewDocumentPath() const;

private:
    // Steps 1 to 3 of Save; true when the file was written.
    bool WriteDocument();

    Form_RGB& form_;
    AppState& state_;
};

} // namespace hueloom
