// The maker's notice shown on the welcome screen and the chart menu.
#ifndef FURLEX_CONSOLE_MAKER_NOTICE_H_
#define FURLEX_CONSOLE_MAKER_NOTICE_H_

namespace furlex {

inline constexpr const char* kMakerNoticeFirst = "Written by the FURLEX team";
inline constexpr const char* kMakerNoticeSecond = "Release 1.0";

}  // namespace furlex

#endif  // FURLEX_CONSOLE_MAKER_NOTICE_H_
