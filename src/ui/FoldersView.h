#pragma once

#include <QString>

class QWidget;

namespace hueloom {

// The three path boxes of the folder options, as the help and its browse buttons read and
// set them.
class FoldersView {
public:
    virtual ~FoldersView() = default;
    virtual QString defaultFolderText() const = 0; // Text_DefaultFolder
    virtual QString browserText() const = 0;       // Text_Ex
    virtual QString helpFileText() const = 0;      // Text_Help
    virtual void setDefaultFolderText(const QString& text) = 0;
    virtual void setBrowserText(const QString& text) = 0;
    virtual void setHelpFileText(const QString& text) = 0;
    // The window the browse dialog and its messages belong to.
    virtual QWidget* dialogParent() = 0;
};

} // namespace hueloom
