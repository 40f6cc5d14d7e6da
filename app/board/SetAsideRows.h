#pragma once

#include <QWidget>

class QTableWidget;
class QToolButton;

namespace zorvik {

struct Board;

// The Board window's "Skipped rows" section: every row of the parts list the reader set apart
// from the consolidation (jumpers, rows not fitted, rows skipped by kind and rows that do not
// read) and the reader's notices, each with its line, references and why, in the file's order,
// so that one odd row never goes unseen. Closed at first, its title counting them; it opens and
// closes by its title. Hidden while the board set nothing apart.
class SetAsideRows : public QWidget {
    Q_OBJECT
public:
    enum Column { kLine, kReferences, kWhy, kColumnCount };

    explicit SetAsideRows(QWidget* parent = nullptr);

    // What `board` set apart, the section closed.
    void ShowBoard(const Board& board);

    QToolButton& Title() const { return *title_; }
    const QTableWidget& List() const { return *list_; }

private:
    void Open(bool open);

    QToolButton* title_;
    QTableWidget* list_;
};

}  // namespace zorvik
