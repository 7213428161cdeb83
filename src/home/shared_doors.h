#pragma once

#include <string>

#include "home/hub/offer_packs.h"

/// The ways out of both the hub and the map. Each clicks, reports the press and opens its screen.
namespace sf::Doors {

void Missions();
void DailyGift();
void HourGifts();
void SevenDayGifts();
void LuckyWheel();
void Shop(float scrollValue);
void Pack(OfferPack pack);
/// Behind the curtain.
void ToScene(std::string scene);

}  // namespace sf::Doors
