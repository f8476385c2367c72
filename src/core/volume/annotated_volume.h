#pragma once

#include <array>

#include "core/volume/volume.h"

namespace vexo {

// Where the reader last was in a volume.
struct RememberedPosition {
    ItemNumber item = 0;
    // At the top of the text pane.
    int section = 0;
    // Of the contents list; the selected row counts from the first.
    int firstRow = 0;
    int selectedRow = 0;
};

// A volume with what belongs to the user rather than to the book.
//
// The user's .ann file marks the titles that have a note: two bits for each record, four records to
// a byte, the lowest record in the lowest bits. Headings have no note; an alias shares its
// target's.
class CAnnotatedVolume : public CVolume {
public:
    // 0 where the volume has no such place, as in all but the drug volume.
    [[nodiscard]] ItemNumber GetIndexPosition(IndexPosition position) const {
        return m_indexPositions.at(static_cast<std::size_t>(position));
    }

    [[nodiscard]] RememberedPosition& Remembered() { return m_remembered; }

    // Empty when there is no note, nullopt when it cannot be read; shows nothing.
    [[nodiscard]] std::optional<std::string> ReadNote(ItemNumber item) const;
    // Stores the note, or deletes it when `text` is empty, and marks the title accordingly. False,
    // after a message, when both are as they were.
    [[nodiscard]] bool WriteNote(ItemNumber item, const std::string& text);

    // Whether the title is marked. Shows nothing, so it may be asked while painting: where the
    // database must answer and cannot, the title counts as marked.
    [[nodiscard]] bool HasNote(ItemNumber item);
    // Returns what the flag was. A flag that cannot be written stays as it is.
    bool SetNoteFlag(ItemNumber item, bool hasNote);

protected:
    // Creates the note-flag file on first use; failing to is fatal.
    explicit CAnnotatedVolume(VolumeNumber number);

private:
    void ReadIndexPositions();
    void OpenNoteFlagFile();
    // The record whose bits stand for `item`, if there is one.
    [[nodiscard]] std::optional<ItemNumber> GetNoteOwner(ItemNumber item) const;
    [[nodiscard]] unsigned ReadNoteBits(ItemNumber owner);
    bool WriteNoteBits(ItemNumber owner, unsigned bits);
    // An alias's note is filed under its target's title path.
    [[nodiscard]] std::string GetNoteKey(ItemNumber item) const;
    [[nodiscard]] std::string GetNoteFlagName() const;

    std::array<ItemNumber, kIndexPositions> m_indexPositions{};
    RememberedPosition m_remembered;
    CBufferedFile m_noteFlagFile;
};

}  // namespace vexo
