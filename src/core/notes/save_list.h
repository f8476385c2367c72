#pragma once

#include <string>
#include <vector>

#include "core/volume/volume.h"

namespace vexo {

// The most that the save list and the print list take.
constexpr std::size_t kMaxSaveListItems = 250;

struct CSaveListItem {
    bool operator==(const CSaveListItem&) const = default;

    VolumeNumber volume = 0;
    ItemNumber item = 0;
    // Document text; may be empty.
    std::string title;
};

// An ordered list of records: the documents to save or print, or a document's pictures and tables.
class CSaveList {
public:
    [[nodiscard]] std::size_t size() const { return m_items.size(); }
    [[nodiscard]] bool empty() const { return m_items.empty(); }
    [[nodiscard]] auto begin() const { return m_items.begin(); }
    [[nodiscard]] auto end() const { return m_items.end(); }
    [[nodiscard]] auto begin() { return m_items.begin(); }
    [[nodiscard]] auto end() { return m_items.end(); }
    [[nodiscard]] const CSaveListItem& operator[](std::size_t index) const {
        return m_items[index];
    }
    [[nodiscard]] CSaveListItem& operator[](std::size_t index) { return m_items[index]; }

    void Add(CSaveListItem item) { m_items.push_back(std::move(item)); }
    // False, and nothing added, when the list has that record already.
    bool AddUnique(const CSaveListItem& item);
    void Merge(const CSaveList& other);
    void DeleteAt(std::size_t index);
    void DeleteAll() { m_items.clear(); }

private:
    std::vector<CSaveListItem> m_items;
};

}  // namespace vexo
