#pragma once
// Internal to platform/ (includes Qt): the rows of a list box, for Qt's
// model/view, so that thousands of rows cost one view.
#include <QAbstractListModel>
#include <functional>
#include <string>
#include <vector>

class ListModel : public QAbstractListModel {
 public:
  struct Row {
    std::string text;
    void* object = nullptr;
    Qt::CheckState check = Qt::Unchecked;
    bool enabled = true;
  };

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

  int Count() const { return static_cast<int>(rows_.size()); }
  const Row& At(int i) const { return rows_[static_cast<size_t>(i)]; }
  void Insert(int i, Row row);
  void Remove(int i);
  void Clear();
  void SetText(int i, const std::string& text);
  void SetObject(int i, void* o) { rows_[static_cast<size_t>(i)].object = o; }
  void SetCheck(int i, Qt::CheckState s);
  void SetEnabled(int i, bool e);

  bool checkable = false;
  bool allowGrayed = false;
  // The user ticked or unticked a row (through the view).
  std::function<void(int row)> onUserCheck;

 private:
  std::vector<Row> rows_;
};
