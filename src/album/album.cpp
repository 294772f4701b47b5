#include "album/album.h"

#include "album/photo_files.h"
#include "control/game_manager.h"
#include "frame/services.h"
#include "room/room_registry.h"
#include "ui/button.h"
#include "ui/scroll_list.h"
#include "ui/show.h"

namespace {

constexpr int PHOTO_NUMBERS = 10000;
constexpr int THUMBNAIL_SIZE = 200;

/// Holds its picture only while it is near the screen, so that a long album takes little memory.
class GOS_PhotoThum final : public NodeScript {
public:
    void tick() override {
        constexpr float LOAD_WITHIN = 1200, DROP_BEYOND = 1300;
        const float distance = std::abs(node->position().y);
        if (isCreated ? distance <= DROP_BEYOND : distance >= LOAD_WITHIN) return;
        isCreated = !isCreated;
        picture->sprite =
            isCreated ? TamLib_System::LoadSprite(ThumbnailPath(PhotoDigits(dataButton->exData[0]))) : nullptr;
    }

    Ref<buttonAction> dataButton;
    Ref<SpriteRenderer> picture;
    bool isCreated = false;
};

SCRIPT_TYPE(GOS_PhotoThum, NodeScript) {
    STORED(dataButton, picture);
}

/// The number of an album photo or thumbnail, from its file name.
std::optional<int> PhotoNumberOf(const std::string& name) {
    const std::size_t digitsAt = PhotoFileName("").find(".png");
    const std::string digits = name.substr(std::min(digitsAt, name.size()), 4);
    if (digits.size() != 4 || !std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    if (name != PhotoFileName(digits) && name != PhotoFileName(digits + "_thum")) return std::nullopt;
    return std::stoi(digits);
}

/// A file of the album's own that a write which was cut short left behind.
bool IsCutShort(const std::string& name) {
    if (!name.ends_with(DataFolder::TEMPORARY_SUFFIX)) return false;
    const std::string meant = name.substr(0, name.size() - DataFolder::TEMPORARY_SUFFIX.size());
    const std::string path = ALBUM_FOLDER + meant;
    return PhotoNumberOf(meant) || path == TEMP_PHOTO_PATH || path == SHARE_PHOTO_PATH;
}

/// The thumbnail: the block around the photo's centre. Nothing for a photo too small to have one.
void WriteThumbnail(DataFolder& files, const std::string& digits, const Image& photo) {
    if (photo.width < THUMBNAIL_SIZE || photo.height < THUMBNAIL_SIZE) return;
    const int left = photo.width / 2 - THUMBNAIL_SIZE / 2, top = photo.height - photo.height / 2 - THUMBNAIL_SIZE / 2;
    WritePng(files, ThumbnailPath(digits), photo.cropped(left, top, THUMBNAIL_SIZE, THUMBNAIL_SIZE).encodePng());
}

std::optional<Image> ReadPhoto(const DataFolder& files, const std::string& digits) {
    const std::optional<Bytes> png = files.read(PhotoPath(digits), Image::MOST_PNG_BYTES);
    return png ? Image::decodePng(*png) : std::nullopt;
}

/// Makes a photo's thumbnail if it has none and one can be made. False when the photo's file is not there.
bool MakeThumbnail(DataFolder& files, const std::string& digits) {
    if (!files.exists(PhotoPath(digits))) return false;
    if (files.exists(ThumbnailPath(digits))) return true;
    if (const std::optional<Image> photo = ReadPhoto(files, digits)) WriteThumbnail(files, digits, *photo);
    return true;
}

/// Copies the share file in as the photo of that number, with its thumbnail. It touches nothing but the files, and
/// so may run off the frame.
bool CopyShotIn(DataFolder& files, const std::string& digits) {
    if (!files.copy(SHARE_PHOTO_PATH, PhotoPath(digits), Image::MOST_PNG_BYTES)) return false;
    // One left by an earlier photo of that number goes first.
    files.remove(ThumbnailPath(digits));
    // Saved is what the album can open again.
    const std::optional<Image> photo = ReadPhoto(files, digits);
    if (!photo) {
        Log("Cannot read {}", PhotoPath(digits));
        files.remove(PhotoPath(digits));
        return false;
    }
    // Now, rather than all at once when the album opens.
    WriteThumbnail(files, digits, *photo);
    return true;
}

void AdvanceCounter() {
    int& counter = GM->player->albumPhotoNameCounter;
    counter = (counter + 1) % PHOTO_NUMBERS;
}

} // namespace

std::string Album::GetNextPhotoNumber() {
    for (int tries = 1; tries < PHOTO_NUMBERS; ++tries, AdvanceCounter()) {
        std::string digits = PhotoDigits(GM->player->albumPhotoNameCounter);
        if (!engine().files.exists(PhotoPath(digits))) return digits;
    }
    return NO_FREE_NUMBER;
}

void Album::AddPhotoToAlbum() {
    SaveData& player = *GM->player;
    player.albumData[player.albumDataNumber++] = player.albumPhotoNameCounter;
    AdvanceCounter();
}

void Album::StartSavingShot() {
    isShotListed = false;
    shotDigits = GetNextPhotoNumber();
    if (shotDigits != NO_FREE_NUMBER)
        shotCopy = BackgroundWork<bool>([files = engine().files, digits = shotDigits]() mutable {
            try {
                return CopyShotIn(files, digits);
            } catch (const std::exception& error) {
                // Out of memory, say: the photo is not saved, and the close that waits for it still saves the game.
                Log("Cannot copy {}: {}", PhotoPath(digits), error.what());
                files.remove(ThumbnailPath(digits));
                files.remove(PhotoPath(digits));
                return false;
            }
        });
}

bool Album::IsCopyingShot() const {
    return shotCopy.untaken() && !shotCopy.ready();
}

bool Album::ListShotInHand() {
    if (shotDigits.empty()) return isShotListed;
    const bool isCopied = shotCopy.untaken() && shotCopy.take();
    isShotListed = ListSavedShot(std::exchange(shotDigits, {}), isCopied);
    return isShotListed;
}

bool Album::ListSavedShot(const std::string& digits, bool isCopied) {
    if (digits == NO_FREE_NUMBER || !isCopied) return false;
    // The photo is in the album only once the list that names it is on the disk as well. A reload since the copy
    // began may have put the counter back.
    const int number = std::stoi(digits);
    GM->player->albumPhotoNameCounter = number;
    AddPhotoToAlbum();
    if (GM->AutoSave() != SaveKeeping::SAVE_FAILED) return true;
    RemovePhotoFromAlbum(number);
    GM->player->albumPhotoNameCounter = number;
    DeletePhotoData(number);
    // The game that a reload takes while the disk refuses must not name it either.
    GM->AutoSave();
    return false;
}

void Album::ReclaimUnlistedPhotos() {
    // Made after the save was written, a photo's listing never reached the disk, and the player was never told it was
    // saved. One that is older is the player's photo all the same, left by a list that lost it (a damaged list, or a
    // build that saved before it listed): it goes back into the album while there is room, oldest first.
    DataFolder& files = engine().files;
    const std::optional<std::filesystem::file_time_type> saved = files.modified(SaveDataManager::fileName);
    if (!saved) return;
    SaveData& player = *GM->player;
    const std::span listed(player.albumData.begin(), std::clamp(player.albumDataNumber, 0, player.albumData.size()));
    List<std::pair<std::filesystem::file_time_type, int>> kept;
    for (const std::string& name : files.list(ALBUM_FOLDER)) {
        const std::string path = ALBUM_FOLDER + name;
        const std::optional<int> number = PhotoNumberOf(name);
        if (IsCutShort(name)) {
            files.remove(path);
            continue;
        }
        if (!number || std::ranges::find(listed, *number) != listed.end()) continue;
        const std::optional<std::filesystem::file_time_type> made = files.modified(path);
        const bool isPhoto = name == PhotoFileName(PhotoDigits(*number));
        if (made > saved || (!isPhoto && !files.exists(PhotoPath(PhotoDigits(*number)))))
            files.remove(path);
        else if (isPhoto)
            kept.emplace_back(made.value_or(*saved), *number);
    }
    std::ranges::sort(kept);
    for (const auto& [made, number] : kept) {
        if (player.albumDataNumber < 0 || player.albumDataNumber >= player.GetMaxPicture()) return;
        player.albumData[player.albumDataNumber++] = number;
    }
}

void Album::RemovePhotoFromAlbum(int fileNumber) {
    SaveData& player = *GM->player;
    int* const end = player.albumData.begin() + player.albumDataNumber;
    int* const found = std::find(player.albumData.begin(), end, fileNumber);
    if (found == end) return;
    std::copy(found + 1, end, found);
    --player.albumDataNumber;
}

void Album::DeletePhotoData(int photoNumber) const {
    const std::string digits = PhotoDigits(photoNumber);
    for (const std::string& path : {PhotoPath(digits), ThumbnailPath(digits)}) {
        if (!engine().files.exists(path))
            Log("The file does not exist: {}", path);
        else if (engine().files.remove(path))
            Log("Deleted the file: {}", path);
    }
}

bool Album::ClipPng(const std::string& numberString) const {
    return MakeThumbnail(engine().files, numberString);
}

void Album::CheckCreatePhotoThum() {
    SaveData& player = *GM->player;
    int* const first = player.albumData.begin();
    const auto isGone = [this](int number) { return !ClipPng(PhotoDigits(number)); };
    player.albumDataNumber = static_cast<int>(std::remove_if(first, first + player.albumDataNumber, isGone) - first);
}

void Album::SetAlbumBoard() {
    CheckCreatePhotoThum();
    GOS_ScrollBoard& board = *GM->objMG->albumBoard;
    board.Clear();
    board.changeElementMax(SaveData::ALBUM_MAX);
    for (int position = 0; position < GM->player->albumDataNumber; ++position) {
        const Ref<buttonAction> button = board.AddRow("photoThum")->get<buttonAction>();
        button->gBtnValue = position;
        button->exData[0] = GM->player->albumData[position];
    }
    board.Finish();
    ShowAlbumCount();
}

void Album::ShowAlbumCount() const {
    GM->objMG->albumCounter->text = fmt::format("{}/{}", GM->player->albumDataNumber, GM->player->GetMaxPicture());
}

void Album::ReleaseAlbumThumImages() const {
    GM->objMG->albumBoard->RemoveAllElement();
}

void Album::EntryAlbumPhoto(int photoNumber, bool profSelect, bool isProfRmove) {
    const AlbumScreens& screens = *GM->objMG;
    shareImageName = PhotoFileName(PhotoDigits(photoNumber));
    screens.photoImageS->ShowAlbumPhoto(photoNumber);
    Show(screens.photoTrushButton, !profSelect);
    Show(screens.photoShareButton, !profSelect);
    Hide(screens.photoSaveButton);
    Show(screens.photoProfButton, profSelect && !isProfRmove);
    Show(screens.photoProfRMButton, profSelect && isProfRmove);
    Show(screens.TakenPhotoWindow);
}
