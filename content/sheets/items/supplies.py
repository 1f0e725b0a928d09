"""The items that come in several sizes, and the gold shop's offers of them, which carry the item's id."""

from content.sheets.curves import HOUR, MINUTE, duration, tidy
from tools.export.sheets import Cell, RuleSet

RESOURCES, SPEED_UPS, MISCELLANEOUS, FLAGSHIP = range(1, 5)
# The resource panel lists every offer of tab 1 by its branch alone, so that tab holds the resources and nothing else.
RESOURCE_TAB, SPEED_UP_TAB, FLAGSHIP_TAB, OTHER_TAB = range(1, 5)
GIVES_REWARD, SHORTENS_QUEUE = 107, 108
LARGEST_SIZE_DISCOUNT = 0.8

# First id, item type, branch, reward type, name, picture, amounts and the price of the smallest.
PACKS = (
    (403011, RESOURCES, 1, 4, "Crystal", "crystal", (1000, 10000, 50000), 10),
    (403021, RESOURCES, 2, 5, "Titanium", "titanium", (1000, 10000, 50000), 10),
    (403031, RESOURCES, 3, 6, "Energy", "energy", (1000, 10000, 50000), 12),
    (403041, RESOURCES, 4, 7, "Empire coins", "coins", (1000, 10000, 50000), 16),
    (403051, MISCELLANEOUS, 1, 8, "Pyroxene", "pyroxene", (100, 1000), 30),
    (403061, MISCELLANEOUS, 1, 9, "Antimatter", "antimatter", (100, 1000), 50),
    (403071, MISCELLANEOUS, 1, 10, "Dark Matter", "darkmatter", (100, 1000), 80),
    (403081, MISCELLANEOUS, 1, 11, "Fuel", "fuel", (200, 2000), 15),
    (403091, MISCELLANEOUS, 1, 2, "Diamonds", "diamonds", (20, 100, 500), 0),
)

# First id, branch, name, picture, what it shortens and the price of the shortest.
HASTES = (
    (402101, 1, "Build Boost", "haste_build", "a construction", 2),
    (402105, 2, "Research Boost", "haste_research", "a research project", 2),
    (402109, 3, "Factory Boost", "haste_factory", "a production or repair order", 2),
    (402131, 0, "Time Warp", "haste_any", "any job in your base", 3),
)
HASTE_SECONDS = (MINUTE, 10 * MINUTE, HOUR, 8 * HOUR)

# First id, branch, effect, name, picture, description and amounts.
SERVICES = (
    (400001, 1, 110, "Battle Log", "log", "Gives a flagship {:,} experience.", (100, 500, 2500, 10000)),
    (400005, 2, 111, "Power Cell", "cell", "Restores {:,} of a flagship's energy.", (10, 25, 50, 100)),
    (400009, 5, 112, "Repair Kit", "kit", "Restores {:,} of a flagship's hull strength.", (500, 2000, 8000, 30000)),
)
SERVICE_SIZES = ("Small", "Medium", "Large", "Huge")
SERVICE_PRICE = 10


def add_item(rules: RuleSet, id: int, picture: str, size: int, **cells: Cell) -> None:
    rules.add("Item_Item_Use", id=id, Item_Icon=f"{picture}_{size}", Item_Quality=size, Can_Use=1, **cells)


def add_offer(rules: RuleSet, item: int, tab: int, first_price: int, amounts: tuple[int, ...], size: int) -> None:
    """Larger sizes are cheaper by the unit, and the largest is on sale."""
    price = tidy(first_price * (amounts[size - 1] / amounts[0]) ** 0.92)
    sale = tidy(price * LARGEST_SIZE_DISCOUNT) if size == len(amounts) else price
    rules.add(
        "Shop_Shop", id=item, Item_ID=item, Shop_Type=tab, Buy_Type=1, Price_Type=1, Item_Price=price, Sale_Price=sale
    )


def add_packs(rules: RuleSet) -> None:
    for first, type, branch, reward, name, picture, amounts, price in PACKS:
        for size, amount in enumerate(amounts, 1):
            id = first + size - 1
            add_item(
                rules,
                id,
                picture,
                size,
                Item_Name=f"{amount:,} {name}",
                Item_Desc=f"Adds {amount:,} {name.lower()} to your stock. Safe from raiders until used.",
                Item_Type=type,
                Item_Branch=branch,
                Bag_Use=1,
                Effect_ID1=GIVES_REWARD,
                Effect_Value1A=amount,
                Effect_Value1B=reward,
            )
            if price:
                add_offer(rules, id, RESOURCE_TAB if type == RESOURCES else OTHER_TAB, price, amounts, size)


def add_hastes(rules: RuleSet) -> None:
    for first, branch, name, picture, subject, price in HASTES:
        for size, seconds in enumerate(HASTE_SECONDS, 1):
            id = first + size - 1
            add_item(
                rules,
                id,
                picture,
                size,
                Item_Name=f"{name} ({duration(seconds)})",
                Item_Desc=f"Takes {duration(seconds)} off {subject}.",
                Item_Type=SPEED_UPS,
                Item_Branch=branch,
                Effect_ID1=SHORTENS_QUEUE,
                Effect_Value1A=seconds,
            )
            add_offer(rules, id, SPEED_UP_TAB, price, HASTE_SECONDS, size)


def add_services(rules: RuleSet) -> None:
    for first, branch, effect, name, picture, description, amounts in SERVICES:
        for size, amount in enumerate(amounts, 1):
            id = first + size - 1
            add_item(
                rules,
                id,
                picture,
                size,
                Item_Name=f"{SERVICE_SIZES[size - 1]} {name}",
                Item_Desc=description.format(amount),
                Item_Type=FLAGSHIP,
                Item_Branch=branch,
                Effect_ID1=effect,
                Effect_Value1A=amount,
            )
            add_offer(rules, id, FLAGSHIP_TAB, SERVICE_PRICE, amounts, size)


def fill(rules: RuleSet) -> None:
    add_packs(rules)
    add_hastes(rules)
    add_services(rules)
