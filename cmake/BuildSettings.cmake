# The build number and the addresses that the instrument shows or opens. A distributor sets them when configuring, as
# with -DBRONTAL_SUPPORT_ADDRESS=help@example.com; the code reads them from the generated "BuildSettings.h".

set(BRONTAL_BUILD_NUMBER "1" CACHE STRING "Follows the version in the welcome panel")

set(BRONTAL_SUPPORT_ADDRESS "support@example.org" CACHE STRING "The contact that ends the failure alerts")

set(BRONTAL_HOME_URL "https://example.org/" CACHE STRING "The maker's home page")
set(BRONTAL_BLOG_URL "https://example.org/blog" CACHE STRING "The maker's blog")
set(BRONTAL_COMMUNITY_URL "https://example.org/community" CACHE STRING "The community forum")
set(BRONTAL_SUPPORT_URL "https://example.org/support" CACHE STRING "The support page")
set(BRONTAL_PACK_SHOP_URL "https://example.org/brontal/packs" CACHE STRING "The shop for preset packs")
set(BRONTAL_WALKTHROUGH_URL "https://example.org/brontal/videos" CACHE STRING "The walk-through videos")
set(BRONTAL_TUTORIAL_URL "https://example.org/brontal/tutorial" CACHE STRING "The tutorial video")
set(BRONTAL_QUICK_TIPS_URL "https://example.org/brontal/tips" CACHE STRING "The quick tips")
set(BRONTAL_PACK_HELP_URL "https://example.org/brontal/exporting-packs" CACHE STRING "How to export a pack")

configure_file(${CMAKE_CURRENT_LIST_DIR}/BuildSettings.h.in ${PROJECT_BINARY_DIR}/generated/BuildSettings.h @ONLY)
target_include_directories(brontal PUBLIC ${PROJECT_BINARY_DIR}/generated)
