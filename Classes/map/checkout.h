#pragma once

#include <string>

// What the shop and the special offer do alike.

struct Order {
    int packType = 0;  // A ResComponent::PackType.
    int pack = 0;      // From 1.
    double price = 0;  // US dollars.
    int amount = 0;
    bool isSpecialOffer = false;
};

// Starts the purchase and reports it. ResComponent credits it when the store answers.
void placeOrder(const Order& order);
// The luck boost of a step of the price ladder, for as many spins as the tuning table gives it.
void grantTunedLuck(int step);
// "$4.99"
std::string priceText(double dollars);
