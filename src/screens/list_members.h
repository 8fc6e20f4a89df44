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
    std::string_view titleKey; // catalogue key of the title
    std::string_view noResult; // fixed English text, shown as it stands in every language
    bool photo;                // the tiles show the photos themselves; the others show the category
    TileCaption caption;       // what the text under each tile says
    HandOverList handOver;
    bool storageAccess; // asks for storage access before searching
    bool twoLineClear;  // CLEAR label on two lines
};

const ListMemberInfo& listMemberInfo(ListMember);

} // namespace vandrel
