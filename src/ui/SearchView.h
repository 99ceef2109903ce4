#pragma once

#include <QString>

namespace hueloom {

// What the search commands may ask of the search dialog.
class SearchView {
public:
    virtual ~SearchView() = default;

    // The search text (Text1).
    virtual QString searchText() const = 0;
    // True when AND (Option2) is chosen, false for OR (Option1).
    virtual bool andChosen() const = 0;
    // The number of results of the last successful search (Text2).
    virtual void showResultCount(const QString& text) = 0;
};

} // namespace hueloom
