// The characters' records in the save image.

#include "data/chara_status.h"
#include "data/save_fields.h"

namespace {

// One layout serves both directions: a FieldWriter encodes and a FieldReader decodes through the
// same calls, so offsets cannot differ between saving and loading. The leading numbers are byte
// offset and width. Moving a field changes how existing records are read; bytes 2 to 47 and 116 to
// 399 are not covered here.
void LayDog(const auto& fields, auto& dog) {
    fields.Unsigned(0, 1, dog.isJoin);
    fields.Unsigned(1, 1, dog.dogID);
    fields.Unsigned(48, 1, dog.kaku);
    fields.Unsigned(49, 1, dog.level);
    fields.String(50, 32, 32, dog.name);
    fields.Unsigned(82, 1, dog.state);
    fields.Signed(83, 2, dog.staySpotID);
    fields.Signed(85, 2, dog.stayGoodsID);
    // Holds seat and action packed together. In two signed bytes the action in the upper half has
    // room up to 127 before the sign bit is reached.
    fields.Signed(87, 2, dog.stayPosOnGoodsNum);
    fields.Unsigned(89, 2, dog.stayAction);
    fields.Signed(91, 4, dog.stayTimeCount);
    fields.Unsigned(95, 2, dog.questAreaNumber);
    fields.Signed(97, 4, dog.questTimeCount);
    fields.Signed(101, 2, dog.equipWeaponID);
    fields.Signed(103, 2, dog.equipArmorID);
    fields.Unsigned(105, 1, dog.hungry);
    fields.Unsigned(106, 1, dog.lastFood);
    fields.Unsigned(107, 1, dog.isEnableWork);
    fields.Signed(108, 4, dog.stayTimeMax);
    fields.Unsigned(112, 1, dog.isDisableBattle);
    fields.Unsigned(113, 1, dog.hairColor);
    fields.Unsigned(114, 2, dog.tapTalk);
}

/// A guest's whole record, and the start of a sub dog's and a visiting dog's.
void LayVisitor(const auto& fields, auto& visitor) {
    fields.Unsigned(0, 1, visitor.isJoin);
    fields.Unsigned(1, 1, visitor.dogID);
    fields.Unsigned(2, 1, visitor.state);
    fields.Signed(3, 2, visitor.staySpotID);
    fields.Signed(5, 2, visitor.stayGoodsID);
    fields.Signed(7, 2, visitor.stayPosOnGoodsNum);
    fields.Unsigned(9, 2, visitor.stayAction);
    fields.Signed(11, 4, visitor.stayTimeCount);
    fields.Unsigned(15, 2, visitor.playCount);
    fields.Unsigned(17, 1, visitor.isMeet);
    // Ends at byte 20, which is a guest's full RECORD_SIZE and also where LaySubDog goes on, so
    // nothing can be appended here without moving the gloss.
    fields.Signed(18, 2, visitor.photoNumber);
}

// The 20 bytes of a guest's main record are full, so these two fields travel in a second record,
// using 2 of its 10 bytes.
void LayGuestExtra(const auto& fields, auto& guest) {
    fields.Unsigned(0, 1, guest.keepCount);
    fields.Unsigned(1, 1, guest.ateFood);
}

void LaySubDog(const auto& fields, auto& dog) {
    LayVisitor(fields, dog);
    fields.Signed(20, 2, dog.keduya);
}

void LayAtDog(const auto& fields, auto& dog) {
    LaySubDog(fields, dog);
    fields.Unsigned(22, 1, dog.goodsFavo);
}

FieldReader RecordAt(std::span<const std::uint8_t> data, int index, int size) {
    return FieldReader(ByteCodec::Slice(data, index, size));
}

/// The length of a visitor's stay is not saved, but one that leaves without it would leave no gift.
void RestoreStayLength(CharaStatus& visitor) {
    // Runs after decoding, since it tests the state and time just read. A positive stayTimeMax
    // already in memory is kept; otherwise the time left becomes the length, and 0 steps left
    // gives 1.
    if (visitor.state == CharaStatus::STAY && visitor.stayTimeMax <= 0) {
        visitor.stayTimeMax = std::max(1, visitor.stayTimeCount);
    }
}

} // namespace

Bytes DogStatus::GetDogData() const {
    Bytes record(RECORD_SIZE);
    LayDog(FieldWriter(record), *this);
    return record;
}

void DogStatus::SetDogData(std::span<const std::uint8_t> data, int index) {
    LayDog(RecordAt(data, index, RECORD_SIZE), *this);
    // The object is reused from one load to the next and the record has no goodsMetaPos, so the
    // old value has to be cleared by hand.
    goodsMetaPos = {};
    // Needs the dogID that was just decoded. The base values are not in the record and come from
    // the master tables again.
    ResetDogStatus(*this);
}

Bytes GuestStatus::GetGuestData() const {
    Bytes record(RECORD_SIZE);
    LayVisitor(FieldWriter(record), *this);
    return record;
}

void GuestStatus::SetGuestData(std::span<const std::uint8_t> data, int index) {
    LayVisitor(RecordAt(data, index, RECORD_SIZE), *this);
    goodsMetaPos = {};
    RestoreStayLength(*this);
}

Bytes GuestStatus::GetGuestDataEx() const {
    Bytes record(EX_RECORD_SIZE);
    LayGuestExtra(FieldWriter(record), *this);
    return record;
}

// Touches only keepCount and ateFood, so it does not matter whether it runs before or after
// SetGuestData.
void GuestStatus::SetGuestDataEx(std::span<const std::uint8_t> data, int index) {
    LayGuestExtra(RecordAt(data, index, EX_RECORD_SIZE), *this);
}

Bytes SubDogStatus::GetSubDogData() const {
    Bytes record(RECORD_SIZE);
    LaySubDog(FieldWriter(record), *this);
    return record;
}

void SubDogStatus::SetSubDogData(std::span<const std::uint8_t> data, int index) {
    LaySubDog(RecordAt(data, index, RECORD_SIZE), *this);
    goodsMetaPos = {};
}

Bytes AtDogStatus::GetAtDogData() const {
    Bytes record(RECORD_SIZE);
    LayAtDog(FieldWriter(record), *this);
    return record;
}

void AtDogStatus::SetAtDogData(std::span<const std::uint8_t> data, int index) {
    LayAtDog(RecordAt(data, index, RECORD_SIZE), *this);
    goodsMetaPos = {};
    // Only the time left comes back from the record: with no length in memory, a stay of 150 steps
    // saved with 40 left continues as 40 of 40.
    RestoreStayLength(*this);
}
