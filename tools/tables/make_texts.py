#!/usr/bin/env python3
"""Writes the texts that follow from the tables: data/language/talents.txt and data/language/skins.txt.

Run it after changing which effects a talent or a unit skin has. The numbers stay placeholders, filled in by the game.
"""

from table_file import LANGUAGES, read_table, write_texts

# Every wording below is in the order EN, ID, BR, MX, VI.
STATS = {
    "price": ("Price", "Harga", "Preço", "Precio", "Giá"),
    "hp": ("Health", "Nyawa", "Vida", "Salud", "Máu"),
    "atk": ("Attack", "Serangan", "Ataque", "Ataque", "Công"),
    "atkspeed": ("Attack speed", "Kecepatan serang", "Vel. de ataque", "Vel. de ataque", "Tốc độ đánh"),
    "movespeed": ("Move speed", "Kecepatan gerak", "Vel. de marcha", "Vel. de marcha", "Tốc độ chạy"),
    "receiveddamage": ("Damage taken", "Luka diterima", "Dano sofrido", "Daño recibido", "Sát thương nhận"),
    "startamount": ("Starting units", "Unit awal", "Unidades iniciais", "Unidades iniciales", "Quân khởi đầu"),
    "extraminion": ("Minion limit", "Batas minion", "Limite de servos", "Límite de esbirros", "Số tay sai"),
    "extrabonusgold": ("Gold per second", "Emas per detik", "Ouro por segundo", "Oro por segundo", "Vàng mỗi giây"),
    "minionatk": ("Minion attack", "Serangan minion", "Ataque dos servos", "Ataque de esbirros", "Công tay sai"),
    "minionhp": ("Minion health", "Nyawa minion", "Vida dos servos", "Salud de esbirros", "Máu tay sai"),
    "minionatkspeed": ("Minion attack speed", "Kecepatan serang minion", "Vel. de ataque dos servos",
                       "Vel. de ataque de esbirros", "Tốc độ đánh tay sai"),
    "minionmovespeed": ("Minion move speed", "Kecepatan gerak minion", "Vel. de marcha dos servos",
                        "Vel. de marcha de esbirros", "Tốc độ chạy tay sai"),
    "minionreceiveddamage": ("Minion damage taken", "Luka diterima minion", "Dano sofrido pelos servos",
                             "Daño recibido por esbirros", "Sát thương tay sai nhận"),
}
STATS_OF_UNIT = {
    ("miner", "atk"): ("Mining speed", "Kecepatan tambang", "Vel. de mineração", "Vel. de minado", "Tốc độ đào"),
    ("goal", "atk"): ("Archer attack", "Serangan pemanah", "Ataque dos arqueiros", "Ataque de arqueros",
                      "Công cung thủ"),
    ("goal", "atkspeed"): ("Archer attack speed", "Kecepatan pemanah", "Vel. dos arqueiros", "Vel. de arqueros",
                           "Tốc độ bắn"),
}
COUNTED_STATS = {"startamount", "extraminion", "extrabonusgold"}

# The talent table's "name" cell, and its translations.
TALENT_NAMES = {names[0]: names for names in (
    ("Thrift", "Hemat", "Economia", "Ahorro", "Tiết Kiệm"),
    ("Tough Hide", "Kulit Tebal", "Couro Grosso", "Piel Dura", "Da Dày"),
    ("Keen Edge", "Mata Tajam", "Fio Afiado", "Filo Agudo", "Lưỡi Bén"),
    ("Quick Hands", "Tangan Gesit", "Mãos Ligeiras", "Manos Ágiles", "Nhanh Tay"),
    ("Iron Guard", "Pelindung Besi", "Guarda de Ferro", "Guardia de Hierro", "Giáp Sắt"),
    ("Vanguard", "Garda Depan", "Vanguarda", "Vanguardia", "Tiên Phong"),
    ("Veteran", "Prajurit Kawakan", "Veterano", "Veterano", "Lão Luyện"),
    ("Onslaught", "Gempuran", "Investida", "Embestida", "Xung Kích"),
    ("Drillmaster", "Pelatih Ulung", "Mestre de Armas", "Maestro de Armas", "Giáo Đầu"),
    ("Living Legend", "Legenda Hidup", "Lenda Viva", "Leyenda Viva", "Huyền Thoại Sống"),
    ("Rich Vein", "Urat Emas", "Veio Rico", "Veta Rica", "Mạch Vàng"),
    ("Light Step", "Langkah Ringan", "Passo Leve", "Paso Ligero", "Bước Nhẹ"),
    ("Early Shift", "Giliran Pagi", "Turno da Manhã", "Turno Temprano", "Ca Sớm"),
    ("Foreman", "Mandor", "Capataz", "Capataz", "Đốc Công"),
    ("Eagle Eye", "Mata Elang", "Olho de Águia", "Ojo de Águila", "Mắt Đại Bàng"),
    ("Arcane Focus", "Fokus Gaib", "Foco Arcano", "Foco Arcano", "Tụ Phép"),
    ("Eager Servants", "Abdi Setia", "Servos Ávidos", "Siervos Ansiosos", "Tôi Tớ Hăng Say"),
    ("Bound in Bone", "Ikatan Tulang", "Laço de Ossos", "Lazo de Hueso", "Giáp Xương"),
    ("Wider Circle", "Lingkaran Luas", "Círculo Maior", "Círculo Mayor", "Vòng Phép Lớn"),
    ("Heavy Hand", "Tangan Berat", "Mão Pesada", "Mano Pesada", "Tay Nặng"),
    ("Offerings", "Persembahan", "Oferendas", "Ofrendas", "Lễ Vật"),
    ("Granite", "Batu Granit", "Granito", "Granito", "Đá Hoa Cương"),
    ("Deep Footing", "Fondasi Kukuh", "Alicerce Fundo", "Cimiento Hondo", "Móng Sâu"),
    ("Pilgrims", "Peziarah", "Peregrinos", "Peregrinos", "Khách Hành Hương"),
    ("Citadel", "Benteng", "Cidadela", "Ciudadela", "Thành Trì"),
    ("Arrow Storm", "Badai Panah", "Tormenta de Flechas", "Tormenta de Flechas", "Bão Tên"),
    ("Treasury", "Perbendaharaan", "Tesouro", "Tesorería", "Ngân Khố"),
    ("Wonder of the World", "Keajaiban Dunia", "Maravilha do Mundo", "Maravilla del Mundo", "Kỳ Quan"),
)}

UNITS = {
    "miner": ("Miner", "Penambang", "Mineiro", "Minero", "Thợ Mỏ"),
    "sword": ("Swordsman", "Pendekar", "Espadachim", "Espadachín", "Kiếm Sĩ"),
    "archer": ("Archer", "Pemanah", "Arqueiro", "Arquero", "Cung Thủ"),
    "spear": ("Spearman", "Penombak", "Lanceiro", "Lancero", "Lính Giáo"),
    "mage": ("Mage", "Penyihir", "Mago", "Mago", "Pháp Sư"),
    "giant": ("Giant", "Raksasa", "Gigante", "Gigante", "Khổng Lồ"),
}
# The talent table and some screens spell these units differently from their enumeration members.
KEY_WORDS = {"swordman": "sword", "spearman": "spear", "statue": "goal"}

# In the order of the skin table. Each wording follows the unit's name, except in English.
SKINS = {
    "none": ("Recruit", "Rekrut", "Recruta", "Recluta", "Tân Binh"),
    "bronze": ("Bronze", "Perunggu", "de Bronze", "de Bronce", "Đồng"),
    "silver": ("Silver", "Perak", "de Prata", "de Plata", "Bạc"),
    "gold": ("Golden", "Emas", "de Ouro", "de Oro", "Vàng"),
    "stone": ("Stone", "Batu", "de Pedra", "de Piedra", "Đá"),
    "bone": ("Bone", "Tulang", "de Osso", "de Hueso", "Xương"),
    "diamond": ("Diamond", "Berlian", "de Diamante", "de Diamante", "Kim Cương"),
    "leaf": ("Leaf", "Daun", "da Floresta", "del Bosque", "Rừng Xanh"),
    "ice": ("Ice", "Es", "de Gelo", "de Hielo", "Băng"),
    "fire": ("Fire", "Api", "de Fogo", "de Fuego", "Lửa"),
    "dragon": ("of the Dragon", "Naga", "do Dragão", "del Dragón", "Rồng"),
    "losttribe": ("of the Lost Tribe", "Suku Hilang", "da Tribo Perdida", "de la Tribu Perdida", "Bộ Lạc Cổ"),
    "chaoslegion": ("of the Chaos Legion", "Legiun Kacau", "da Legião do Caos", "de la Legión del Caos", "Hỗn Mang"),
    "risingtomb": ("of the Rising Tomb", "Makam Bangkit", "da Tumba Desperta", "de la Tumba Viva", "Cổ Mộ"),
    "jadekingdom": ("of the Jade Kingdom", "Kerajaan Giok", "do Reino de Jade", "del Reino de Jade", "Ngọc Quốc"),
    "goldenarmy": ("of the Golden Army", "Laskar Emas", "do Exército Áureo", "del Ejército Áureo", "Hoàng Kim"),
    "bloodmoon": ("of the Blood Moon", "Bulan Darah", "da Lua de Sangue", "de la Luna Roja", "Huyết Nguyệt"),
    "cursedpirates": ("of the Cursed Crew", "Perompak Terkutuk", "da Nau Maldita", "de la Nave Maldita", "Hải Tặc Ma"),
}
ABILITIES = {
    "none": ("Plain kit, honest work.", "Perlengkapan sederhana, kerja jujur.", "Traje simples, trabalho honesto.",
             "Equipo sencillo, trabajo honrado.", "Trang bị giản dị, làm việc chăm chỉ."),
    "diamond": ("One hit in ten stuns.", "Satu dari sepuluh serangan memingsankan.", "Um golpe em dez atordoa.",
                "Uno de cada diez golpes aturde.", "Cứ mười đòn có một đòn gây choáng."),
    "leaf": ("One hit in ten poisons.", "Satu dari sepuluh serangan meracuni.", "Um golpe em dez envenena.",
             "Uno de cada diez golpes envenena.", "Cứ mười đòn có một đòn gây độc."),
    "ice": ("One hit in ten freezes.", "Satu dari sepuluh serangan membekukan.", "Um golpe em dez congela.",
            "Uno de cada diez golpes congela.", "Cứ mười đòn có một đòn đóng băng."),
    "fire": ("One hit in ten burns.", "Satu dari sepuluh serangan membakar.", "Um golpe em dez queima.",
             "Uno de cada diez golpes quema.", "Cứ mười đòn có một đòn thiêu đốt."),
    "stone": ("Cannot be poisoned.", "Kebal racun.", "Imune a veneno.", "Inmune al veneno.", "Miễn nhiễm độc."),
    "bone": ("Shrugs off diamond stuns.", "Kebal pingsan dari berlian.", "Diamantes não o atordoam.",
             "Los diamantes no lo aturden.", "Không bị kim cương làm choáng."),
    "losttribe": ("Earns gold for each kill.", "Mendapat emas tiap menewaskan musuh.", "Ganha ouro a cada abate.",
                  "Gana oro por cada baja.", "Nhận vàng khi hạ địch."),
    "chaoslegion": ("Near death, drains life from its own kind.", "Saat sekarat, menyerap nyawa musuh sejenis.",
                    "Perto da morte, suga a vida de seus iguais.", "Al borde de morir, roba vida a sus iguales.",
                    "Khi sắp gục, hút máu địch cùng loại."),
    "risingtomb": ("Rises once as a zombie.", "Bangkit sekali sebagai zombi.", "Volta uma vez como zumbi.",
                   "Vuelve una vez como zombi.", "Sống lại một lần thành thây ma."),
    "jadekingdom": ("Its shield grows with each jade unit you own.", "Perisai menguat tiap unit giok yang dimiliki.",
                    "O escudo cresce a cada unidade de jade sua.", "El escudo crece con cada unidad de jade tuya.",
                    "Khiên mạnh thêm theo mỗi quân ngọc bạn có."),
}


def describe(unit, pairs):
    """Wordings such as "Attack +{0}%, Price {1}%" for the (effect, value) pairs that do something."""
    def part(language, index, effect, value):
        stat = STATS_OF_UNIT.get((unit, effect), STATS[effect])[language]
        return f"{stat} {'+' if float(value) > 0 else ''}{{{index}}}{'' if effect in COUNTED_STATS else '%'}"

    return [", ".join(part(language, index, *pair) for index, pair in enumerate(pairs) if pair[0] != "none")
            for language in range(len(LANGUAGES))]


def talent_texts():
    texts = {}
    for row in read_table("TalentData.txt"):
        unit = KEY_WORDS.get(row["unit"], row["unit"])
        key = f"home_talent_{row['unlockLevel']}_{unit}"
        texts[key] = describe(unit, [(row[f"effect{k}"], row[f"value{k}"]) for k in (1, 2, 3)])
        texts[key + "_name"] = TALENT_NAMES[row["name"]]
    texts["home_talent_5_swordman"] = texts["home_talent_5_sword"]
    return texts


def skin_texts():
    texts = {f"home_{unit}": names for unit, names in UNITS.items()}
    for (skin, words), row in zip(SKINS.items(), read_table("PriceOfSkin.txt"), strict=True):
        texts[f"skin_name_{skin}"] = words
        stats = describe(None, [(row[f"effect_{k}"], row[f"value_{k}"]) for k in range(3)])
        abilities = ABILITIES.get(skin, [""] * len(LANGUAGES))
        texts[f"skin_desc_{skin}"] = ["\n".join(filter(None, lines)) for lines in zip(stats, abilities)]
        for unit, names in UNITS.items() if skin != "none" else ():
            full_names = [f"{name} {word}" for name, word in zip(names, words)]
            if not words[0].startswith("of "):
                full_names[0] = f"{words[0]} {names[0]}"
            texts[f"home_{unit}_{skin}"] = full_names
    return texts


if __name__ == "__main__":
    write_texts("talents.txt", talent_texts())
    write_texts("skins.txt", skin_texts())
