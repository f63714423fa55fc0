/*
 * Gathers the wardrobe's string keys, item sizes and range of item ids as compile-time constants,
 * with no state or logic of its own.
 */
#pragma once

namespace Zandrel {

/// The wardrobe's parameter keys and fixed sizes.
struct WardrobeConstant {
    // The text is the key itself. Renaming a constant touches only the code that uses it, while
    // changing its text makes it a different key.
    static constexpr const char* SKIN_KEY = "wardrobe_skin_menu_name";
    static constexpr const char* FACE_KEY = "wardrobe_face_menu_name";
    static constexpr const char* EXPRESSION_KEY = "wardrobe_expression_menu_name";
    static constexpr const char* POSE_KEY = "wardrobe_pose_menu_name";
    static constexpr const char* BRA_KEY = "wardrobe_bra_menu_name";
    static constexpr const char* PANTS_KEY = "wardrobe_pants_menu_name";
    static constexpr const char* GENDER_KEY = "wardrobe_gender_menu_name";
    static constexpr const char* BACKGROUND_KEY = "wardrobe_background_menu_name";
    static constexpr const char* TATTOO_KEY = "wardrobe_tattoo_menu_name";
    static constexpr const char* CLOTH_KEY = "wardrobe_cloth_menu_name";
    static constexpr const char* GENDER_DEFAULT_ID_KEY = "wardrobe_default_gender";
    // From here to the body's skin index, each constant is spelled exactly like its text.
    static constexpr const char* wardrobe_face_resources_name = "wardrobe_face_resources_name";
    static constexpr const char* wardrobe_face_resources_skin_index = "wardrobe_face_resources_skin_index";
    static constexpr const char* wardrobe_face_resources_beard_name = "wardrobe_face_resources_beard_name";
    static constexpr const char* wardrobe_face_resources_beard_skin_index = "wardrobe_face_resources_beard_skin_index";
    static constexpr const char* wardrobe_face_resources_expression_index = "wardrobe_face_resources_expression_index";
    static constexpr const char* wardrobe_body_resources_skin_index = "wardrobe_body_resources_skin_index";
    // An `int`, unlike the item sizes below, so dividing it by an `int` drops the fraction: 246 /
    // 4 is 61.
    static constexpr int HEAD_SIZE = 246;
    // A key again, not the capacity itself.
    static constexpr const char* COMMAND_CAPACITY_KEY = "wardrobe_command_capacity";
    static constexpr const char* DEFAULT_PART_FEMALE_KEY = "wardrobe_default_part_female";
    static constexpr const char* DEFAULT_PART_MALE_KEY = "wardrobe_default_part_male";
    static constexpr float NORMAL_ITEM_WIDTH = 248.0f;
    static constexpr float NORMAL_ITEM_HEIGHT = 335.0f;
    // This is 110 less than the item's full height of 335.
    static constexpr float ITEM_ICON_HEIGHT = 225.0f;
    /// Wardrobe items have prop ids in this range.
    static constexpr int FIRST_ITEM_ID = 100000;
    // Both ends belong to the range: 100000 and 499999 are wardrobe items, 500000 is not. A check
    // needs `>=` and `<=`.
    static constexpr int LAST_ITEM_ID = 499999;
};

} // namespace Zandrel
