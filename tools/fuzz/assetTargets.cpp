// The asset formats and the XML tables. What a reader accepts is then used, as the game would use it.
#include <zlib.h>

#include <array>
#include <cstring>

#include "engine/assets/BitmapFont.h"
#include "engine/assets/FrameCache.h"
#include "engine/assets/PackedTexture.h"
#include "engine/assets/SkeletonData.h"
#include "engine/assets/SkeletonLibrary.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/ParticleEmitter.h"
#include "engine/nodes/Skeleton.h"
#include "engine/scene/Stage.h"
#include "machine/machineLoader.h"
#include "shell/gameData.h"
#include "tools/fuzz/Target.h"

using namespace engine;

namespace fuzz {
namespace {

constexpr char kSmallPicture[] = "fxfile/unlocklevel_1.png";

constexpr char kSoundSheet[] = R"(<plist><dict><key>frames</key><dict><key>a.png</key><dict>
<key>x</key><integer>1</integer><key>y</key><integer>2</integer><key>left</key><integer>1</integer>
<key>top</key><integer>0</integer><key>width</key><integer>3</integer><key>height</key><integer>4</integer>
<key>sourceWidth</key><integer>5</integer><key>sourceHeight</key><integer>6</integer></dict></dict>
<key>more</key><array><true/><real>1.5</real><string>s</string></array></dict></plist>)";

constexpr char kSoundSkeleton[] = R"({"name":"a","movements":[{"name":"m","duration":0.1,"loop":true,
"events":[{"time":0.05,"name":"e"}],"bones":[{"frame":"a.png","anchor":[0.5,0.5],"x":[[0,1,"inOut"],[0.1,1.5e3]]},
{"parent":0,"additive":true,"frames":[[0,"a.png"],[0.05,"b.png"]],"opacity":[[0,1,"step"],[1,0,"backOut"]]}]}]})";

// Codes 63 and 32 are the question mark and the space, which stand side by side in feedFont()'s
// text, so the kerning pair is used too; the letters are not in the font.
constexpr char kSoundFont[] = R"(common lineHeight=20
page id=0 file="page.png"
chars count=2
char id=63 x=0 y=0 width=8 height=9 xoffset=1 yoffset=2 xadvance=10
char id=32 x=8 y=0 width=0 height=0 xoffset=0 yoffset=0 xadvance=5
kerning first=63 second=32 amount=-1
)";

// The order gives the first byte of a machine input its meaning, so moving a table changes what
// stored inputs do.
constexpr std::array kMachineTables = {"xml/levelPeilv.xml", "xml/levelPeiGold.xml", "xml/levelIcon_7.xml",
                                       "xml/levelMes.xml",   "xml/levelLine_7.xml",  "xml/iconName.xml",
                                       "xml/level12.xml",    "xml/winLevel.xml"};
constexpr const char* kLevelTable = "xml/levelExp.xml";
constexpr int kTablesMachine = 7;

// Copied as raw bytes in both directions, so the order and sizes of the fields are the format: 20
// bytes without padding, in the byte order of the computer.
struct PackedHeader {
    std::array<char, 4> magic{'R', 'W', 'T', 'X'};
    uint32_t width = 2;
    uint32_t height = 2;
    uint32_t bandRows = 2;
    uint32_t checksum = 0;
};

void show(FreshEngine& run, Node* node) {
    stage().showScene(Scene::holding(node));
    run.engine.runFor(0.25);
}

void feedSheet(const std::string& bytes) {
    static const std::string picture = bakedAsset(kSmallPicture);
    const FreshEngine run;
    frameCache().addSheet(run.folder.write("sheet.plist", bytes), run.folder.write("sheet.png", picture));
}

std::string soundTexture() {
    const std::array<Bytef, 16> pixels{};
    std::array<Bytef, 64> stream{};
    uLongf size = stream.size();
    compress(stream.data(), &size, pixels.data(), pixels.size());
    const auto head = std::bit_cast<std::array<char, sizeof(PackedHeader)>>(PackedHeader{});
    // A 2 x 2 picture is 16 bytes and one band, so the header is followed by one 32-bit length and
    // one stream. The length is at most 64 and fits the first byte, with three zeros after it. The
    // checksum stays 0, as feedTexture() has it filled in.
    return std::string(head.begin(), head.end()) + static_cast<char>(size) + std::string(3, '\0') +
           std::string(stream.begin(), stream.begin() + size);
}

// Or nothing that the fuzzer changes would get past the checksum.
std::string withTrueChecksum(std::string bytes) {
    PackedHeader header;
    if (bytes.size() < sizeof header) return bytes;
    std::memcpy(static_cast<void*>(&header), bytes.data(), sizeof header);
    // Rounds up: 5 rows in bands of 2 make 3. No rows per band would divide by zero, and size_t
    // keeps a huge height from overflowing the sum.
    const size_t bands = header.bandRows == 0 ? 0 : (size_t{header.height} + header.bandRows - 1) / header.bandRows;
    // The checksum covers what follows the header and the table of lengths, which is from byte 24
    // on for one band; min keeps a table that claims to be longer than the input from reaching
    // past its end.
    const size_t streams = std::min(bytes.size(), sizeof header + bands * sizeof(uint32_t));
    header.checksum = crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()) + streams, bytes.size() - streams);
    std::memcpy(bytes.data(), &header, sizeof header);
    return bytes;
}

void expectWhole(const std::optional<Image>& image) {
    // No image is fine, as the reader may refuse. 4L makes the product a long, so large sides do
    // not overflow an int.
    expect(!image || std::ssize(image->pixels) == 4L * image->width * image->height, "an image has all its pixels");
}

void feedTexture(const std::string& bytes) {
    if (const auto texture = PackedTexture::parse(withTrueChecksum(bytes), {})) expectWhole(texture->inflate());
}

void feedPicture(const std::string& bytes) {
    expectWhole(Image::decode(bytes));
}

void feedSkeleton(const std::string& bytes) {
    const auto data = SkeletonData::parse(bytes);
    if (!data) return;
    // front() relies on parse() accepting nothing without a movement.
    for (const Bone& bone : data->movements.front().bones) {
        for (const float time : {0.0f, 0.07f, 1e9f}) {
            bone.frameAt(time);
            expect(std::isfinite(bone.x.at(time)) && std::isfinite(bone.opacity.at(time)), "a pose is finite");
        }
    }
    FreshEngine run;
    // The library reads the text again from a file; the skeleton is then asked for by the name in
    // the data, not by the file's.
    if (!skeletonLibrary().load(run.folder.write("a.ExportJson", bytes))) return;
    Skeleton* skeleton = Skeleton::create(data->name);
    skeleton->playIndex(0);
    show(run, skeleton);
}

void feedFont(const std::string& bytes) {
    static const std::string picture = bakedAsset(kSmallPicture);
    if (!BitmapFont::parse(bytes)) return;
    const FreshEngine run;
    run.folder.write("page.png", picture);
    // The text mixes characters in and out of the font, a line break, a three-byte character and a
    // byte that is not UTF-8.
    BitmapLabel::create(run.folder.write("font.fnt", bytes), "Two ? lines\n\xE2\x80\x94\xFF", {TextAlign::Center, 30});
}

void feedParticles(const std::string& bytes) {
    FreshEngine run;
    show(run, ParticleEmitter::fromFile(run.folder.write("particles.plist", bytes)));
}

// The first byte picks which of a machine's tables the rest replaces.
void feedMachineTable(const std::string& bytes) {
    if (bytes.empty()) return;
    const FreshEngine run;
    for (const char* table : kMachineTables) run.folder.write(table, bakedAsset(table));
    // Overwrites one of the sound copies. A char may be negative, hence the cast: 0xFF becomes 255
    // and picks table 255 % 8 = 7.
    run.folder.write(kMachineTables[static_cast<uint8_t>(bytes[0]) % kMachineTables.size()], bytes.substr(1));
    // The machine also needs the levels, which the game loads at start-up.
    gameData::getInstance()->loadupLevelExp(run.folder.write(kLevelTable, bakedAsset(kLevelTable)));
    static_cast<void>(loadMachineTables(kTablesMachine));
}

std::vector<std::string> machineTableSeeds() {
    std::vector<std::string> seeds;
    seeds.reserve(std::size(kMachineTables));
    // The size before the push is the index, so seed 3 begins with byte 3 and holds levelMes.xml,
    // the table that feedMachineTable() then replaces.
    for (const char* table : kMachineTables) seeds.push_back(static_cast<char>(seeds.size()) + bakedAsset(table));
    return seeds;
}

void feedOtherTable(const std::string& bytes) {
    const TempFolder folder;
    const std::string file = folder.write("table.xml", bytes);
    // An object of its own and not the shared instance, so what it reads from one input is not
    // kept for the next. The eight loaders run on it in turn, and each meets the same text
    // whichever table it was made for.
    gameData tables;
    for (const auto load : {&gameData::loadupLevelExp, &gameData::loadColor, &gameData::loadShopMes,
                            &gameData::loadWeightPeilv, &gameData::loadSpecialSale, &gameData::loadSGame5Cfg,
                            &gameData::loadSGame6Cfg, &gameData::loadSlotsGameCfg}) {
        (tables.*load)(file);
    }
}

}  // namespace

std::vector<Target> assetTargets() {
    return {
        {"sheet", feedSheet, {kSoundSheet}},
        {"texture", feedTexture, {soundTexture()}},
        {"picture", feedPicture, {bakedAsset(kSmallPicture), bakedAsset("res/touback1.jpg")}},
        {"skeleton", feedSkeleton, {kSoundSkeleton}},
        {"font", feedFont, {kSoundFont}},
        {"particles", feedParticles, {bakedAsset("fxfile/unlocklevel_1.plist")}},
        {"machine", feedMachineTable, machineTableSeeds()},
        {"tables", feedOtherTable, {bakedAsset("xml/buyInfoMes.xml"), bakedAsset("xml/specialSale.xml")}},
    };
}

}  // namespace fuzz
