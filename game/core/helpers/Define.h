/*
 * Collects the fixed names, numbers and texts that game code reads by name, so that a value is
 * changed in one place. Two kinds of member sit side by side. The constexpr ones are fixed at
 * compile time and can be used in constant expressions, while the static inline ones are ordinary
 * variables that running code can overwrite for the whole program. Nothing here checks or links
 * the values, so related ones, such as a minimum and its maximum, have to be kept consistent by
 * hand.
 */
#pragma once
// The game's constants: save-file and level names, cafe tuning constants, tutorial repeat counts,
// rich-text colour tags, and the numbers and texts of the earlier level-game template.
#include <cstdint>

#include "engine/core/Math.h"

namespace cafe {

class Define {
public:
    // Save files and level folders.
    static constexpr const char* FileNameArchiveAppInfo = "abadata_appinfo";
    // These names identify stored data: after a rename, data written under the old name is not
    // found under the new one. Each name must also stay different from the others, or two kinds of
    // data would share one file name.
    static constexpr const char* FileNameArchiveOption = "abadata_op";
    static constexpr const char* FileNameArchiveItems = "abadata_it";
    static constexpr const char* FileNameArchiveEquipments = "abadata_eq";
    static constexpr const char* FileNameArchiveLevelClearStatus = "abadata_lc";
    static constexpr const char* FileNameArchiveLifeHeart = "abadata_lh";
    static constexpr const char* FileNameArchiveCharacters = "abadata_ch";
    static constexpr const char* FileNameArchiveWeapons = "abadata_wp";
    static constexpr const char* FileNameArchiveBoosterStatus = "abadata_bs";
    static constexpr const char* FileNameArchiveStatus = "abadata_s";
    static constexpr const char* FileNameArchiveRVStatus = "abadata_rv";
    static constexpr const char* FileNameArchiveUnlockStatus = "abadata_us";
    static constexpr const char* FileNameArchiveTutorial = "abadata_tt";
    static constexpr const char* FileNameArchiveLevelLog = "abadata_ll";
    static constexpr const char* FileNameArchiveNotification = "abadata_no";
    static constexpr const char* FileNameArchiveMapStatus = "abadata_maps";
    static constexpr const char* FileNameArchiveCityData = "abadata_city2";
    static constexpr const char* LevelFileFolderName = "Levels";
    static constexpr const char* LevelBonusFolderName = "BonusLevels";
    static constexpr const char* LevelFileFileName = "Level";
    static constexpr const char* FileNameArchiveVirtualLevelOrder = "abadata_vl01";
    static constexpr const char* FileNameArchiveVirtualLevelStatus = "abadata_vl02";

    // Level data assets.
    static constexpr const char* LevelDataAssetFolderNameNormal = "LevelAssetData";
    // The trailing underscore belongs to the name, and LevelAssetDataFileExtension brings its own
    // dot, so code that joins them adds neither.
    static constexpr const char* LevelAssetDataFileName = "LevelAsset_";
    // This does not begin with LevelAssetDataFileName, because the text differs right after
    // "LevelAsset". A prefix test for one kind therefore does not match the other.
    static constexpr const char* LevelAssetDataCreativeFileName = "LevelAssetCreative_";
    static constexpr const char* LevelAssetDataFileExtension = ".json";
    static constexpr const char* LevelDataAssetFolderNameForEdit =
        "_MyAssets/CustomAssets/[AssetData]/LevelDataEdit";
    // The spaces inside the brackets are part of the folder name; LevelDataAssetFolderNameForEdit
    // has none in its brackets.
    static constexpr const char* LevelDataAssetFolderNameForCreative =
        "_MyAssets/CustomAssets/[ CREATIVES ]/CreativeLevels";
    static constexpr const char* EDITOR_LEVELDATA_FOLDERNAME = "_LevelData";

    // Cafe game.
    static constexpr float DefaultMoneyAtGameInstall = 350.f;
    static constexpr int DefaultEnergyAtGameInstall = 120;
    static constexpr int DefaultGemAtGameInstall = 0;
    // This reward and the energy reward below are functions, so callers need the parentheses and
    // cannot assign a new value.
    static float ADRewardFreeCashInBank() { return 20.f; }
    static int ADRewardFreeEnergyInBank() { return 10; }
    // Counted in seconds this is 12 hours, 12 times 3600.
    static constexpr float StaffTemporarilyHiringDuration = 43200.f;
    static constexpr int CheckoutCountForNotUsingInCafeLevelUpgrade = 3;
    static constexpr float MaxAimDistance = 5.f;
    static constexpr float ADContainerBoxDuration = 120.f;
    static constexpr int ADContainerBox_MinTaskIndex = 9;
    static constexpr float DurationInteractableObjectDisappear = 0.5f;
    static constexpr int CafeRatingRewardStarMin = 1;
    static constexpr int CafeRatingRewardStarMax = 5;
    // The three quality values rise from 0 without gaps, so comparing two of them gives their
    // order. Keep that order when adding a level.
    static constexpr int QualityLevelLow = 0;
    static constexpr int QualityLevelMedium = 1;
    static constexpr int QualityLevelHigh = 2;
    // Together with CVUIHeight this gives a 16 to 9 shape. Both are writable and independent, so
    // code that changes one has to set the other to keep the ratio.
    static inline float CVUIWidth = 1920.f;
    static inline float CVUIHeight = 1080.f;
    static inline float TimeForInvokeCallToAction = 3.f;
    static constexpr float TimeForShowingDragAndDropTutorial = 3.f;
    static constexpr float TimeToShowSkipButtonInAskUI = 2.f;
    // The six hex digits are red, green and blue pairs, so 00ff00 is full green and ffff00 mixes
    // red and green. Put TextTag_ColorEnd after the coloured words, or the colour runs on into the
    // text that follows.
    static constexpr const char* TextTag_ColorGreen = "<#00ff00>";
    static constexpr const char* TextTag_ColorYellow = "<#ffff00>";
    static constexpr const char* TextTag_ColorRed = "<#ff0000>";
    static constexpr const char* TextTag_ColorEnd = "</color>";
    static constexpr int LevelLog_Level_WelcomeScreen = 1;
    static constexpr int LevelLog_Level_IntroduceBram = 2;
    static constexpr int LevelLog_Level_FirstTask = 3;

    // How many times each hint is shown before it stops.
    static constexpr int TutorialCountForLever = 3;
    // The hand hint has its own limit: changing TutorialCountForLever does not change this one,
    // and the same holds for the payment pair.
    static constexpr int TutorialCountForLever_UIHand = 3;
    static constexpr int TutorialCountForTapDrinkToDeliver_UIHand = 3;
    static constexpr int TutorialCountForPayment = 3;
    static constexpr int TutorialCountForPayment_UIHand = 3;
    static constexpr int TutorialCountForAcceptOrderButton = 3;
    static constexpr int TutorialCountForTapToCompleteOrder_UIHand = 3;
    static constexpr int TutorialCountForAimDirectionLineToTarget = 2;
    static constexpr int TutorialCountForLeaveCashierDesk = 1;
    static constexpr int TutorialCountForCheckout_Cash = 3;
    static constexpr int TutorialCountForCheckout_Card = 3;

    // Level-game template numbers.
    static inline int MinCoinForLevelComplete = 50;
    // Code that overwrites this or MinCoinForLevelComplete has to keep the minimum at or below the
    // maximum.
    static inline int MaxCoinForLevelComplete = 100;
    // AfxNumberBalancing::GetBonusMultiplierForDifficulty returns its own literal 3 and does not
    // read this, so a new value here leaves that bonus as it is.
    static inline float CoinMultiplierForSpecialLevel = 3.f;
    static inline int MaxTutorialShowingCount = 2;
    static inline int VideoRewardForCompleteLevel = 3;
    static inline float ADRewardValueSpecialLevel = 2.f;
    // A Vector3 held by value needs the complete type, which is why this header includes Math.h.
    static inline eng::Vector3 FinishScoreStepSize{1.f, 1.f, 1.f};
    static inline float RunnerBaseSpeed = 1.5f;
    static inline float DefaultCollectedCoins = 50.f;
    // Full weight is 100, not 1, so a fraction has to be scaled first: 0.5 becomes 50.
    static inline float BlendShapeMaxValue = 100.f;
    // The short, middle and long times rise from 0.25 to 1 to 3; keep them in that order when
    // tuning.
    static inline float TimeTutorialTouchTimeShort = 0.25f;
    static inline float TimeTutorialTouchTimeMidium = 1.f;
    static inline float TimeTutorialTouchTimeLong = 3.f;
    static inline float TimeDurationSpeedSlow = 0.5f;
    static inline float TimeIgnoreSubsequentCollision = 0.25f;
    static inline float TimeAvataInitialNoCheckGravity = 1.5f;
    static inline float TimeToolAppear = 0.5f;
    static inline float TimeProgressCompleteFadeout = 0.3f;
    static inline float TotalWaitingTimeForResumePlay = 10.f;
    static inline float TimeEffectUIDisappear = 0.5f;
    static inline float TimeEffectUIAppear = 0.2f;
    static inline float TimeChatBubbleShowing = 1.f;
    static inline float TimeMoveDragObjectInstall = 0.3f;
    static inline float TimeShowToDoList = 0.2f;
    static constexpr float TimePeriodMoneyCollect = 3.f;
    static constexpr float InitialGainMoney = 1.f;
    static constexpr float FontSizeNotEnoughMoney = 48.f;
    static constexpr float FontSizeNoAD = 48.f;
    static constexpr float FontSizeNotification = 48.f;
    static constexpr int SpecialItemCountAtUnlock = 3;
    // Given in minutes, as the name says, so it needs a factor of 60 before it is compared with a
    // time in seconds: 60 becomes 3600.
    static constexpr int GoldPackRVPeriodInMinute = 60;
    static constexpr int CoinPackRVPeriodInMinute = 60;
    // Width and depth are equal, so a cell is square and ten cells in a row span 8 units. The two
    // are separate constants, and changing only one makes the cells oblong.
    static constexpr float MapGridWidth = 0.8f;
    static constexpr float MapGridDepth = 0.8f;
    static constexpr int LevelNumberToPlayDirectlyWithoutMainScene = 1;
    static constexpr float PlayingSpeedNormal = 1.f;
    // As a factor on game speed, 2 halves the waiting: something that lasts 10 seconds at
    // PlayingSpeedNormal takes 5.
    static constexpr float PlayingSpeedFast = 2.f;
    // One day in seconds, 24 times 3600.
    static constexpr float DailyShopResetPeriod = 86400.f;

    // Level-game template texts (English, not localised).
    static constexpr const char* TextTitleSuccess = "Success";
    // These texts are C string pointers, so comparing two with the equality operator compares
    // addresses. Convert one side to std::string, or use strcmp, to compare the wording.
    static constexpr const char* TextTitleError = "Error";
    static constexpr const char* TextNotEnoughMoney = "Not enough money";
    static constexpr const char* TextNotEnoughGem = "Not enough gold";
    static constexpr const char* TextMsgFailedToLoadVideoAD =
        "Failed to show AD. Check your internet connection";
    static constexpr const char* TextMsgFailedToShowVideoAD = "Failed to show AD. Try it later";
    static constexpr const char* TextMsgNoMoreStages =
        "You have cleared all stages in the game. New stages will be updated soon";
    static constexpr const char* TextNotAvailable = "N/A";
    // The {0} is a slot for the count. Shown without substitution, the braces would appear on
    // screen.
    static constexpr const char* TextMoreLevelToComplete = "YOU HAVE {0} MORE STAGES";
    static constexpr const char* TextNoMoreLevelsToComplete = "COMPLETED ALL STAGES";
    static constexpr const char* TextTotalLevelCountForHouse = "TOTAL STAGES: {0}";
    static constexpr const char* TextNoMoreSpace = "NO MORE SPACE";
    static constexpr const char* TextLocked = "Locked";
    static constexpr const char* TextTutorialHintDescription = "Show hint for free";
    static constexpr const char* TextTutorialFreeUpgradeIncomeLevel = "Boost income level for free";
    static constexpr const char* TextShopItemGoldPackDescription = "{0} Gold";
    static constexpr const char* TextClaim = "Claim";
    static constexpr const char* TextFree = "FREE";
    static constexpr const char* TextMax = "MAX";
    static constexpr const char* TextButtonCaptionOK = "OK";
    static constexpr const char* TextButtonCaptionYes = "YES";
    static constexpr const char* TextButtonCaptionCancel = "CANCEL";
    static constexpr const char* TextButtonCaptionNo = "No";
    static constexpr const char* TextButtonCaptionMainMission = "MAIN MISSION";
    static constexpr const char* TextButtonCaptionContinue = "CONTINUE";
    static constexpr const char* TextButtonCaptionNoThanks = "NO THANKS";
    static constexpr const char* TextRemainedLevelsToUnlock = "{0} Levels Left";
    static constexpr const char* TextSelect = "SELECT";
    static constexpr const char* TextEquipped = "EQUIPPED";
    static constexpr const char* TextPurchase = "PURCHASE";
    // Takes two values: slot 0 is what was cleared and slot 1 the gold amount. Swapping the
    // arguments still produces a sentence, but a wrong one.
    static constexpr const char* TextClearDefenseMapBonusDescription =
        "Cleared {0} successfully. {1} gold will be rewarded";
    static constexpr const char* TextCongratulation = "CONGRATULATIONS!!";
    static constexpr const char* TextTitleConfirm = "Confirm";
    static constexpr const char* TextNotEnoughGold = "NOT ENOUGH GOLD";
    static constexpr const char* TextLootBoxTapToSkip = "Tap to skip";
    static constexpr const char* TextLootBoxTapToContinue = "Tap to continue";
    static constexpr const char* TextCollectedTitleGold = "{0} GOLDS";
    static constexpr const char* TextCollectedTitleCoin = "{0} COINS";
    static constexpr const char* TextConfirmRetryLevel = "Do you really want to retry?";

    // Debug switches.
    static constexpr bool DebugIgnoreAdvertisementBanner = true;
    // The switches are compile-time constants, so flipping one needs a rebuild and cannot be done
    // while the game runs. Of the group, only DebugIgnoreAdvertisementBanner is on.
    static constexpr bool DebugIgnoreAdvertisementInterstital = false;
    static constexpr bool DebugIgnoreAdvertisementReward = false;
    static constexpr bool DebugMakeCreatives = false;
    static constexpr bool DebugIgnoreTutorial = false;
    static constexpr bool DebugShowFPSDisplay = false;
    static constexpr bool DebugShowTestFeature = false;
};

}  // namespace cafe
