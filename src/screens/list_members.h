#pragma once

#include "app/screen_map.h"
#include "search/search_rules.h"

#include <array>
#include <string_view>

namespace vandrel {

// Which of the clearing screen's four lists receives the ticked files.
enum class HandOverList { SelectedAudios, SelectedPhotos, SelectedVideos, SelectedDocuments };

enum class TileCaption { FileName, FullPath };

struct ListMemberInfo {
    ListMember member;
    Category holds;            // the search whose files the list shows
    std::string_view name;     // the screen's name, e.g. "UnusedPhotosScreen"
    std::string_view titleKey; // catalogue key of the title
    std::string_view noResult; // fixed English text, shown as it stands in every language
    int widestTile;            // E
    int rowGap;                // m
    int columnGap;             // s
    int padding;               // p, on all four sides of the grid
    bool photo;                // the tile shows the photo itself instead of an icon
    std::string_view icon;     // icon name when not a photo
    int iconSize;
    TileCaption caption;
    HandOverList handOver;
    bool storageAccess; // asks for storage access before searching
    bool twoLineClear;  // CLEAR label on two lines
};

const ListMemberInfo& listMemberInfo(ListMember);

// Columns of a grid whose width inside the padding is `innerWidth`: ceil(W / (E + s)), at least 1.
int gridColumns(double innerWidth, int widestTile, int columnGap);
// Width (and height) of one square tile in that grid.
double gridTileSize(double innerWidth, int widestTile, int columnGap);

} // namespace vandrel
