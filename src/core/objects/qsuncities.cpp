/*
 * Supplies the raw city data as a constant array compiled into the program, reached through a
 * pointer to the first row and a row count. QSun::cityTable() reads both once, converts the names
 * from UTF-8 and copies the numbers into its own records. A row's position becomes the city's
 * index there, so the order of the rows is part of the data and not just a matter of layout.
 */
#include "core/objects/qsuncities.h"

// Coordinates from public gazetteers, rounded to 1e-5 degree; the time-zone
// column is the standard (winter) offset of the city's zone.
namespace QSunCityTable {

namespace {

// Each row gives continent, country, city, latitude, longitude and time zone. Longitude is
// positive to the west and the last column counts quarter hours west of UTC, the reverse of the
// usual signs. Brussels has -4.34878 and -4, so it lies 4.35 degrees east at UTC+1; New York City
// has 74.00597 and 20, which is UTC-5; New Delhi has -22, which is UTC+5:30. Southern latitudes
// are negative, as for Sydney. The trailing number is the row's index: inserting, removing or
// moving a row shifts all later ones and changes what stored city ids mean.
const Row cityRows[] = {
    {"Europe", "Belgium", "Brussels", 50.85045, -4.34878, -4}, // 0
    {"North America", "USA", "Albuquerque, NM", 35.083333, 106.65, 28}, // 1
    {"North America", "USA", "Anchorage, AK", 61.21806, 149.90028, 36}, // 2
    {"North America", "USA", "Atlanta, GA", 33.749, 84.38798, 20}, // 3
    {"North America", "USA", "Boston, MA", 42.35843, 71.05977, 20}, // 4
    {"North America", "USA", "Boulder, CO", 40.01944, 105.29278, 28}, // 5
    {"North America", "USA", "Chicago, IL", 41.85003, 87.65005, 24}, // 6
    {"North America", "USA", "Dallas, TX", 32.78306, 96.80667, 24}, // 7
    {"North America", "USA", "Denver, CO", 39.73915, 104.9847, 28}, // 8
    {"North America", "USA", "Detroit, MI", 42.33143, 83.04575, 20}, // 9
    {"North America", "USA", "Honolulu, HA", 21.3, 157.85, 40}, // 10
    {"North America", "USA", "Indianapolis, IN", 39.76838, 86.15804, 20}, // 11
    {"North America", "USA", "Kansas City, MO", 39.11417, 94.62746, 24}, // 12
    {"North America", "USA", "Los Angeles, CA", 34.05223, 118.24368, 32}, // 13
    {"North America", "USA", "Miami, FL", 25.77427, 80.19366, 20}, // 14
    {"North America", "USA", "Minneapolis, Minnesota", 44.97996, 93.26384, 24}, // 15
    {"North America", "USA", "New Orleans, LA", 29.95465, 90.07507, 24}, // 16
    {"North America", "USA", "New York City, NY", 40.71427, 74.00597, 20}, // 17
    {"North America", "USA", "Oklahoma City, OK", 35.46756, 97.51643, 24}, // 18
    {"North America", "USA", "Philadelphia, PA", 39.95233, 75.16379, 20}, // 19
    {"North America", "USA", "Phoenix, AZ", 33.44838, 112.07404, 28}, // 20
    {"North America", "USA", "Saint Louis, MO", 43.40836, 84.60667, 20}, // 21
    {"North America", "USA", "San Francisco, CA", 37.77493, 122.41942, 32}, // 22
    {"North America", "USA", "Seattle, WA", 47.60621, 122.33207, 32}, // 23
    {"North America", "USA", "Washington DC", 38.89511, 77.03637, 20}, // 24
    {"South America", "Argentina", "Buenos Aires", -34.6, 58.45, 12}, // 25
    {"South America", "Venezuela", "Caracas", 10.5, 66.91667, 16}, // 26
    {"South America", "Mexico", "Mexico City", 19.43417, 99.13861, 24}, // 27
    {"North America", "Canada", "Ottawa", 45.41667, 75.7, 20}, // 28
    {"South America", "Brazil", "Rio de Janeiro", -22.9, 43.23333, 12}, // 29
    {"Asia", "Saudi Arabia", "Riyadh", 24.64083, -46.77278, -12}, // 30
    {"Africa", "Egypt", "Cairo", 30.05, -31.25, -8}, // 31
    {"Africa", "South Africa", "Cape Town", -33.91667, -18.41667, -8}, // 32
    {"Asia", "China", "Beijing", 39.92889, -116.38833, -32}, // 33
    {"Asia", "China", "Hong Kong", 22.3193, -114.1694, -32}, // 34
    {"Asia", "India", "New Delhi", 28.6, -77.333333, -22}, // 35
    {"Asia", "Japan", "Tokyo", 35.685, -139.75139, -36}, // 36
    {"Europe", "UK", "London", 51.5, 0.11667, 0}, // 37
    {"Europe", "Germany", "Berlin", 52.51667, -13.4, -4}, // 38
    {"Europe", "Finland", "Helsinki", 60.17556, -24.93417, -8}, // 39
    {"Europe", "Russia", "Moscow", 55.75222, -37.61556, -12}, // 40
    {"Europe", "France", "Paris", 48.86667, -2.33333, -4}, // 41
    {"Europe", "Italy", "Roma", 41.9, -12.48333, -4}, // 42
    {"Europe", "Switzerland", "Zurich", 47.36667, -8.55, -4}, // 43
    {"Oceania", "Australia", "Sydney", -33.866667, -151.216667, -40}, // 44
    {"Europe", "Sweden", "Stockholm", 59.33333, -18.05, -4}, // 45
    {"Europe", "Spain", "Madrid", 40.4, 3.68333, -4}, // 46
    {"Europe", "Norway", "Oslo", 59.91667, -10.75, -4}, // 47
    {"Europe", "UK", "Greenwich", 51.46833, -0.0, 0}, // 48
    {"Europe", "Austria", "Wien", 48.2, -16.36667, -4}, // 49
    {"Europe", "Greece", "Athens", 37.98333, -23.73333, -8}, // 50
    {"Europe", "Luxembourg", "Luxembourg", 49.61167, -6.13, -4}, // 51
    {"North America", "Canada", "Toronto", 43.66667, 79.41667, 20}, // 52
    {"North America", "Canada", "Québec", 46.8, 71.25, 20}, // 53
    {"North America", "Canada", "Victoria", 48.43333, 123.35, 32}, // 54
    {"North America", "Canada", "Vancouver", 49.25, 123.13333, 32}, // 55
    {"North America", "Canada", "Edmonton", 53.55, 113.5, 28}, // 56
    {"North America", "Canada", "Winnipeg", 49.88333, 97.16667, 24}, // 57
    {"Europe", "France", "Bourg-en-Bresse", 46.2056, -5.2289, -4}, // 58
    {"Europe", "France", "Laon", 49.5631, -3.62714, -4}, // 59
    {"Europe", "France", "Moulins", 46.56459, -3.33243, -4}, // 60
    {"Europe", "France", "Digne", 44.09252, -6.23199, -4}, // 61
    {"Europe", "France", "Gap", 44.55858, -6.07868, -4}, // 62
    {"Europe", "France", "Nice", 43.7, -7.25, -4}, // 63
    {"Europe", "France", "Privas", 44.735, -4.59918, -4}, // 64
    {"Europe", "France", "Charleville-Mézières", 49.7685, -4.72487, -4}, // 65
    {"Europe", "France", "Foix", 42.96535, -1.60705, -4}, // 66
    {"Europe", "France", "Troyes", 48.3, -4.08333, -4}, // 67
    {"Europe", "France", "Carcassonne", 43.21667, -2.35, -4}, // 68
    {"Europe", "France", "Rodez", 44.33333, -2.56667, -4}, // 69
    {"Europe", "France", "Marseille", 43.3, -5.4, -4}, // 70
    {"Europe", "France", "Caen", 49.18333, 0.35, -4}, // 71
    {"Europe", "France", "Aurillac", 44.91667, -2.45, -4}, // 72
    {"Europe", "France", "La Rochelle", 46.16667, 1.15, -4}, // 73
    {"Europe", "France", "Ajaccio", 41.91667, -8.73333, -4}, // 74
    {"Europe", "France", "Dijon", 47.31667, -5.01667, -4}, // 75
    {"Europe", "France", "Saint-Brieuc", 48.51667, 2.78333, -4}, // 76
    {"Europe", "France", "Périgueux", 45.18691, -0.71439, -4}, // 77
    {"Europe", "France", "Besançon", 47.24306, -6.02194, -4}, // 78
    {"Europe", "France", "Valence", 44.9256, -4.90956, -4}, // 79
    {"Europe", "France", "Quimper", 48.0, 4.1, -4}, // 80
    {"Europe", "France", "Nîmes", 43.83333, -4.35, -4}, // 81
    {"Europe", "France", "Toulouse", 43.6, -1.43333, -4}, // 82
    {"Europe", "France", "Auch", 43.65, -0.58333, -4}, // 83
    {"Europe", "France", "Bordeaux", 44.83333, 0.56667, -4}, // 84
    {"Europe", "France", "Montpellier", 43.6, -3.88333, -4}, // 85
    {"Europe", "France", "Rennes", 48.08333, 1.68333, -4}, // 86
    {"Europe", "France", "Grenoble", 45.16667, -5.71667, -4}, // 87
    {"Europe", "France", "Mont-de-Marsan", 43.88333, 0.5, -4}, // 88
    {"Europe", "France", "Saint-Etienne", 45.43333, -4.38333, -4}, // 89
    {"Europe", "France", "Le Puy", 45.03333, -3.88333, -4}, // 90
    {"Europe", "France", "Nantes", 47.21667, 1.55, -4}, // 91
    {"Europe", "France", "Orleans", 47.91667, -1.9, -4}, // 92
    {"Europe", "France", "Agen", 44.2, -0.63333, -4}, // 93
    {"Europe", "France", "Angers", 47.47156, 0.55202, -4}, // 94
    {"Europe", "France", "Chalons-sur-Marne", 48.95393, -4.36724, -4}, // 95
    {"Europe", "France", "Nancy", 48.68333, -6.2, -4}, // 96
    {"Europe", "France", "Vannes", 47.65583, 2.76028, -4}, // 97
    {"Europe", "France", "Metz", 49.13333, -6.16667, -4}, // 98
    {"Europe", "France", "Lille", 50.63333, -3.06667, -4}, // 99
    {"Europe", "France", "Arras", 50.29301, -2.78186, -4}, // 100
    {"Europe", "France", "Clermont-Ferrand", 45.78333, -3.08333, -4}, // 101
    {"Europe", "France", "Pau", 43.3, 0.36667, -4}, // 102
    {"Europe", "France", "Tarbes", 43.23333, -0.08333, -4}, // 103
    {"Europe", "France", "Perpignan", 42.68333, -2.88333, -4}, // 104
    {"Europe", "France", "Strasbourg", 48.58333, -7.75, -4}, // 105
    {"Europe", "France", "Colmar", 48.08333, -7.36667, -4}, // 106
    {"Europe", "France", "Lyon", 45.75, -4.85, -4}, // 107
    {"Europe", "France", "Mâcon", 46.3, -4.83333, -4}, // 108
    {"Europe", "France", "Le Mans", 48.0, -0.2, -4}, // 109
    {"Europe", "France", "Chambery", 45.6, -5.9, -4}, // 110
    {"Europe", "France", "Annecy", 45.91667, -6.13333, -4}, // 111
    {"Europe", "France", "Rouen", 49.43333, -1.08333, -4}, // 112
    {"Europe", "France", "Niort", 46.32313, 0.45877, -4}, // 113
    {"Europe", "France", "Amiens", 49.892, -2.299, -4}, // 114
    {"Europe", "France", "Albi", 43.9298, -2.148, -4}, // 115
    {"Europe", "France", "Montauban", 44.01759, -1.3542, -4}, // 116
    {"Europe", "France", "Toulon", 43.12442, -5.92836, -4}, // 117
    {"Europe", "France", "Avignon", 43.94834, -4.80892, -4}, // 118
    {"Europe", "France", "Poitiers", 46.58333, -0.33333, -4}, // 119
    {"Europe", "France", "Auxerre", 47.7996, -3.57033, -4}, // 120
    {"Europe", "France", "Nanterre", 48.89198, -2.20675, -4}, // 121
    {"Europe", "Switzerland", "Bern", 46.91667, -7.46667, -4}, // 122
    {"Europe", "Switzerland", "Genève", 46.2, -6.16667, -4}, // 123
    {"Europe", "Switzerland", "Basel", 47.58333, -7.51667, -4}, // 124
    {"Europe", "Switzerland", "Lausanne", 46.51983, -6.6335, -4}, // 125
    {"Europe", "Italy", "Milano", 45.46667, -9.2, -4}, // 126
    {"Europe", "Italy", "Venezia", 45.43861, -12.32667, -4}, // 127
    {"Europe", "Belgium", "Nivelles", 50.59833, -4.32848, -4}, // 128
    {"Europe", "Belgium", "Waterloo", 50.71469, -4.3991, -4}, // 129
    {"Europe", "Belgium", "Antwerpen", 51.21667, -4.41667, -4}, // 130
    {"Europe", "Belgium", "Gent", 51.05, -3.71667, -4}, // 131
    {"Europe", "Belgium", "Oostende", 51.21667, -2.91667, -4}, // 132
    {"Europe", "Belgium", "Brugge", 51.20892, -3.22424, -4}, // 133
    {"Europe", "Belgium", "Liège", 50.63373, -5.56749, -4}, // 134
    {"Europe", "Belgium", "Namur", 50.4669, -4.86746, -4}, // 135
    {"Europe", "Belgium", "Arlon", 49.68333, -5.81667, -4}, // 136
    {"Europe", "Belgium", "Hasselt", 50.93106, -5.33781, -4}, // 137
    {"Europe", "Czech Republic", "Mladá Boleslav", 50.41135, -14.90318, -4}, // 138
    {"Europe", "Czech Republic", "Praha", 50.08333, -14.46667, -4}, // 139
    {"Europe", "Estonia", "Tallinn", 59.43389, -24.72806, -8}, // 140
    {"Europe", "Greece", "Thessaloniki", 40.64028, -22.94389, -8}, // 141
    {"Europe", "Hungary", "Budapest", 47.5, -19.08333, -4}, // 142
    {"Europe", "Romania", "Bucuresti", 44.43333, -26.1, -8}, // 143
    {"Europe", "Lithuania", "Kaunas", 54.9, -23.9, -8}, // 144
    {"Europe", "Netherlands", "Nijmegen", 51.85, -5.86, -4}, // 145
    {"Europe", "Netherlands", "Rotterdam", 51.92, -4.48, -4}, // 146
    {"Europe", "Netherlands", "Amsterdam", 52.37, -4.89, -4}, // 147
    {"Europe", "Netherlands", "Eindhoven", 51.44, -5.48, -4}, // 148
    {"Europe", "Poland", "Przezmierowo", 52.4245, -16.781, -4}, // 149
    {"Europe", "Poland", "Warszawa", 52.25, -21.0, -4}, // 150
    {"Europe", "Spain", "Barcelona", 41.38333, -2.18333, -4}, // 151
    {"Europe", "Spain", "Santander", 43.46472, 3.80444, -4}, // 152
    {"Europe", "Spain", "Valencia", 39.46667, 0.36667, -4}, // 153
    {"Europe", "Spain", "Malaga", 36.71667, 4.41667, -4}, // 154
    {"Europe", "Portugal", "Porto", 41.15, 8.61667, 0}, // 155
    {"Europe", "Portugal", "Lisboa", 38.71667, 9.13333, 0}, // 156
    {"Europe", "Sweden", "Malmo", 55.6, -13.0, -4}, // 157
    {"Europe", "Turkey", "Ankara", 40.11667, -32.98333, -12}, // 158
    {"Europe", "Turkey", "Istanbul", 41.01861, -28.96472, -12}, // 159
    {"Europe", "Ukraine", "Kyiv", 50.43333, -30.51667, -8}, // 160
    {"Europe", "Ireland", "Dublin", 53.33306, 6.24889, 0}, // 161
    {"Europe", "Belgium", "Obaix", 50.52996, -4.36089, -4}, // 162
    {"Europe", "Belgium", "Binche", 50.41155, -4.16469, -4}, // 163
    {"Europe", "Belgium", "Wangenies", 50.48023, -4.52019, -4}, // 164
    {"Europe", "Belgium", "Schaerbeek", 50.86935, -4.37737, -4}, // 165
    {"Europe", "Netherlands", "Ravenstein", 51.79667, -5.65, -4}, // 166
    {"Europe", "Italy", "Bologna", 44.49385, -11.3424, -4}, // 167
    {"Europe", "Italy", "Firenze", 43.76667, -11.25, -4}, // 168
    {"Europe", "Italy", "Napoli", 40.83333, -14.25, -4}, // 169
    {"Europe", "Italy", "Bari", 41.13333, -16.85, -4}, // 170
    {"Europe", "Italy", "Palermo", 38.11667, -13.36667, -4}, // 171
    {"Europe", "Italy", "Pescara", 42.46667, -14.21667, -4}, // 172
    {"Europe", "Turkey", "Bursa", 40.19167, -29.06111, -12}, // 173
    {"Europe", "Croatia", "Bjelovar", 45.89789, -16.85071, -4}, // 174
    {"Europe", "Croatia", "Dubrovnik", 42.65056, -18.09139, -4}, // 175
    {"Europe", "Croatia", "Gospic'", 44.54611, -15.37472, -4}, // 176
    {"Europe", "Croatia", "Karlovac", 45.49167, -15.55, -4}, // 177
    {"Europe", "Croatia", "Osijek", 45.55111, -18.69389, -4}, // 178
    {"Europe", "Croatia", "Požega", 45.33278, -17.675, -4}, // 179
    {"Europe", "Croatia", "Pula", 44.86778, -13.84778, -4}, // 180
    {"Europe", "Croatia", "Rijeka", 45.34306, -14.40917, -4}, // 181
    {"Europe", "Croatia", "Sisak", 45.46889, -16.37972, -4}, // 182
    {"Europe", "Croatia", "Split", 43.51389, -16.45583, -4}, // 183
    {"Europe", "Croatia", "Šibenik", 43.73429, -15.8942, -4}, // 184
    {"Europe", "Croatia", "Varaždin", 46.31, -16.33583, -4}, // 185
    {"Europe", "Croatia", "Zadar", 44.11972, -15.24222, -4}, // 186
    {"Europe", "Croatia", "Zagreb", 45.8, -16.0, -4}, // 187
    {"Europe", "Slovenia", "Ljubljana", 46.05528, -14.51444, -4}, // 188
    {"Europe", "Slovenia", "Maribor", 46.55472, -15.64667, -4}, // 189
    {"Europe", "Slovenia", "Kranj", 46.23887, -14.35561, -4}, // 190
    {"Europe", "Slovenia", "Koper", 45.5482, -13.72963, -4}, // 191
    {"Europe", "Slovakia", "Bratislava", 48.15, -17.11667, -4}, // 192
    {"Europe", "Slovakia", "Košice", 48.71667, -21.25, -4}, // 193
    {"Europe", "Slovakia", "Prešov", 49.02694, -21.31083, -4}, // 194
    {"Europe", "Slovakia", "Nitra", 48.30763, -18.08453, -4}, // 195
    {"Europe", "Slovakia", "Žilina", 49.23333, -18.61361, -4}, // 196
    {"Europe", "Slovakia", "Trenčín", 48.89452, -18.04436, -4}, // 197
    {"Europe", "Slovakia", "Banská Bystrica", 48.73947, -19.14932, -4}, // 198
    {"Europe", "Slovakia", "Poprad", 49.05, -20.3, -4}, // 199
    {"Asia", "Israel", "Tel Aviv", 32.06667, -34.76667, -8}, // 200
    {"Asia", "Israel", "Jerusalem", 31.76904, -35.21633, -8}, // 201
    {"Asia", "Israel", "BeerSheba", 31.25181, -34.7913, -8}, // 202
    {"Asia", "Israel", "Haifa", 32.78167, -35.01667, -8}, // 203
    {"Asia", "Israel", "Herzliya", 32.16627, -34.82536, -8}, // 204
    {"Asia", "Israel", "Ashdod", 31.79213, -34.64966, -8}, // 205
    {"Asia", "Israel", "Ra'anana", 32.18306, -34.875, -8}, // 206
    {"Europe", "Belgium", "Charleroi", 50.41136, -4.44448, -4}, // 207
    {"Africa", "South Africa", "Johannesburg", -26.2, -28.08333, -8}, // 208
    {"Europe", "Poland", "Białystok", 53.13333, -23.16433, -4}, // 209
    {"Europe", "Poland", "Bydgoszcz", 53.12348, -18.00844, -4}, // 210
    {"Europe", "Poland", "Gdańsk", 54.35, -18.66667, -4}, // 211
    {"Europe", "Poland", "Gorzów Wielkopolski", 52.73371, -15.22505, -4}, // 212
    {"Europe", "Poland", "Inowrocław", 52.79886, -18.26387, -4}, // 213
    {"Europe", "Poland", "Katowice", 50.26667, -19.01667, -4}, // 214
    {"Europe", "Poland", "Kielce", 50.87033, -20.62752, -4}, // 215
    {"Europe", "Poland", "Kraków", 50.08333, -19.91667, -4}, // 216
    {"Europe", "Poland", "Lublin", 51.24645, -22.56845, -4}, // 217
    {"Europe", "Poland", "Łódź", 51.77058, -19.47395, -4}, // 218
    {"Europe", "Poland", "Olsztyn", 53.77842, -20.48012, -4}, // 219
    {"Europe", "Poland", "Opole", 50.67119, -17.92604, -4}, // 220
    {"Europe", "Poland", "Poznań", 52.41667, -16.96667, -4}, // 221
    {"Europe", "Poland", "Rzeszów", 50.05, -22.0, -4}, // 222
    {"Europe", "Poland", "Szczecin", 53.41667, -14.58333, -4}, // 223
    {"Europe", "Poland", "Toruń", 53.01375, -18.59814, -4}, // 224
    {"Europe", "Poland", "Wrocław", 51.10286, -17.03006, -4}, // 225
    {"Europe", "Poland", "Zielona GĂłra", 51.93562, -15.50619, -4}, // 226
    {"Europe", "Poland", "Kalisz", 51.76109, -18.09102, -4}, // 227
    {"Europe", "Poland", "Zabrze", 50.3, -18.78333, -4}, // 228
    {"Europe", "Poland", "Elbląg", 54.1522, -19.40884, -4}, // 229
    {"Europe", "Poland", "Ostrołęka", 53.08621, -21.57566, -4}, // 230
    {"Asia", "Indonesia", "Denpasar (Bali)", -8.65, -115.21667, -32}, // 231
    {"Asia", "Indonesia", "Jakarta", -6.17444, -106.82944, -28}, // 232
    {"Asia", "Indonesia", "Makassar", -5.14, -119.4221, -32}, // 233
    {"Asia", "Indonesia", "Yogyakarta", -7.79707, -110.37053, -28}, // 234
    {"Asia", "Singapore", "Singapore City", 1.29306, -103.85583, -32}, // 235
    {"Africa", "South Africa", "Port Elizabeth", -33.96667, -25.58333, -8}, // 236
    {"Africa", "South Africa", "Bloemfontein", -29.13333, -26.2, -8}, // 237
    {"Africa", "South Africa", "Durban", -29.85, -31.01667, -8}, // 238
    {"Africa", "South Africa", "Port Edward", -31.05067, -30.22799, -8}, // 239
    {"Africa", "South Africa", "Pretoria", -25.70694, -28.22944, -8}, // 240
    {"Africa", "South Africa", "Upington", -28.45, -21.25, -8}, // 241
    {"Africa", "South Africa", "Kimberley", -28.73226, -24.76232, -8}, // 242
    {"Africa", "Morocco", "Rabat", 34.02, 6.83, 0}, // 243
    {"Africa", "Morocco", "Casablanca", 33.53306, 7.68306, 0}, // 244
    {"Africa", "Morocco", "Tangier", 35.78, 5.81, 0}, // 245
    {"Africa", "Morocco", "Marrakesh", 31.63416, 7.99994, 0}, // 246
    {"Africa", "Morocco", "Agadir", 30.4, 9.6, 0}, // 247
    {"North America", "USA", "Aurora, CO", 39.72943, 104.83192, 28}, // 248
    {"Europe", "Republic Of Macedonia", "Skopje", 42.0, -21.43333, -4}, // 249
    {"Asia", "Armenia", "Yerevan", 40.18111, -44.51361, -16}, // 250
    {"South America", "Brazil", "Brasilia", -15.78333, 47.91667, 12}, // 251
    {"South America", "Brazil", "Sao Paulo", -23.53333, 46.61667, 12}, // 252
    {"Europe", "Russia", "Aleksandrov Gay", 50.14197, -48.56904, -12}, // 253
    {"Europe", "Russia", "Engels", 51.48389, -46.10528, -12}, // 254
    {"Europe", "Russia", "Volgograd", 48.80472, -44.58583, -12}, // 255
    {"Europe", "Russia", "Naberezhnye Chelny", 55.73718, -52.41961, -16}, // 256
    {"Europe", "Russia", "Luza", 60.62634, -47.2644, -12}, // 257
    {"Europe", "Russia", "Ramenskoye", 55.56341, -38.24152, -12}, // 258
    {"Europe", "Russia", "Permas", 59.38, -45.5, -12}, // 259
    {"Europe", "Russia", "Kologriv", 58.82667, -44.31831, -12}, // 260
    {"Europe", "Russia", "Ivanteevka", 55.97111, -37.92083, -12}, // 261
    {"Europe", "Russia", "Kostroma", 57.76667, -40.91667, -12}, // 262
    {"Europe", "Russia", "Yaransk", 57.30496, -47.87387, -12}, // 263
    {"Europe", "Russia", "Sudislavl", 57.88201, -41.70745, -12}, // 264
    {"Europe", "Russia", "Churstyu", 58.0, -43.0, -12}, // 265
    {"Europe", "Russia", "Neya", 58.29708, -43.86834, -12}, // 266
    {"Europe", "Russia", "Novomichurinsk", 54.0384, -39.7479, -12}, // 267
    {"Europe", "Russia", "Ulyanovsk", 54.31694, -48.36611, -16}, // 268
    {"Europe", "Russia", "Voronezh", 51.6699, -39.19227, -12}, // 269
    {"Europe", "Russia", "Syktyvkar", 61.66667, -50.81222, -12}, // 270
    {"Europe", "Russia", "Donskoy", 53.96796, -38.33151, -12}, // 271
    {"Europe", "Russia", "Lipetsk", 52.61667, -39.58333, -12}, // 272
    {"Europe", "Russia", "Penza", 53.19583, -45.0, -12}, // 273
    {"Europe", "Russia", "Tambov", 52.71667, -41.41667, -12}, // 274
    {"Europe", "Russia", "Morshansk", 53.44325, -41.81061, -12}, // 275
    {"Europe", "Russia", "Galich", 58.37884, -42.34633, -12}, // 276
    {"Europe", "Russia", "Kirov", 58.59809, -49.65783, -12}, // 277
    {"Europe", "Russia", "Novodvinsk", 64.41638, -40.81674, -12}, // 278
    {"Europe", "Russia", "Belgorod", 50.6, -36.58333, -12}, // 279
    {"Europe", "Russia", "Kazan", 55.75, -49.13333, -12}, // 280
    {"Europe", "Russia", "Reutov", 55.76273, -37.86303, -12}, // 281
    {"Europe", "Russia", "Egorevsk", 55.37952, -39.04122, -12}, // 282
    {"Europe", "Russia", "Balashikha", 55.79479, -37.94794, -12}, // 283
    {"Europe", "Russia", "Michurinsk", 52.90761, -40.4823, -12}, // 284
    {"Europe", "Russia", "Murom", 55.56853, -42.02388, -12}, // 285
    {"Europe", "Russia", "Novomoskovsk", 54.01098, -38.29084, -12}, // 286
    {"Europe", "Russia", "Gus-Khrustalnyy", 55.61171, -40.65023, -12}, // 287
    {"Europe", "Russia", "Bor", 56.35944, -44.07304, -12}, // 288
    {"Europe", "Russia", "Kislovodsk", 43.91333, -42.72083, -12}, // 289
    {"Europe", "Russia", "Pushkino", 55.99456, -37.82897, -12}, // 290
    {"Europe", "Russia", "Arkhangelsk", 64.54722, -40.54861, -12}, // 291
    {"Europe", "Russia", "Arzamas", 55.39563, -43.8381, -12}, // 292
    {"Europe", "Russia", "Mikhaylov", 54.23227, -39.02915, -12}, // 293
    {"Europe", "Russia", "Podolsk", 55.42419, -37.55472, -12}, // 294
    {"Europe", "Russia", "Pavlovskiy Posad", 55.78187, -38.65025, -12}, // 295
    {"Europe", "Russia", "Dzerzhinsk", 56.24422, -43.45543, -12}, // 296
    {"Europe", "Russia", "Pavlovo", 55.9686, -43.0912, -12}, // 297
    {"Europe", "Russia", "Tula", 54.2, -37.61667, -12}, // 298
    {"Europe", "Russia", "Orel", 52.98333, -36.08333, -12}, // 299
    {"Europe", "Russia", "Lytkarino", 55.57653, -37.91245, -12}, // 300
    {"Europe", "Russia", "Elektrostal", 55.78647, -38.45713, -12}, // 301
    {"Europe", "Russia", "Lubertsy", 55.67719, -37.89322, -12}, // 302
    {"Europe", "Russia", "Noginsk", 55.86486, -38.44853, -12}, // 303
    {"Europe", "Russia", "Kolpino", 59.75069, -30.58856, -12}, // 304
    {"Europe", "Russia", "Shchelkovo", 55.92497, -37.97218, -12}, // 305
    {"Europe", "Russia", "Voskresensk", 55.313, -38.691, -12}, // 306
    {"Europe", "Russia", "Zheleznodorozhnyy", 55.744, -38.01684, -12}, // 307
    {"Europe", "Russia", "Krasnogorsk", 55.81904, -37.32984, -12}, // 308
    {"Europe", "Russia", "Klimovsk", 55.36352, -37.52984, -12}, // 309
    {"Europe", "Russia", "Kolomna", 55.07108, -38.78399, -12}, // 310
    {"Europe", "Russia", "Elets", 52.61435, -38.50935, -12}, // 311
    {"Europe", "Russia", "Mytishchi", 55.91099, -37.72964, -12}, // 312
    {"Europe", "Russia", "Sergiyev Posad", 56.31204, -38.13869, -12}, // 313
    {"Europe", "Russia", "Severodvinsk", 64.55825, -39.82971, -12}, // 314
    {"Europe", "Russia", "Petrodvorets", 59.89565, -29.80145, -12}, // 315
    {"Europe", "Russia", "Solnechnogorsk", 56.17527, -36.97082, -12}, // 316
    {"Europe", "Russia", "Domodedovo", 55.44223, -37.75372, -12}, // 317
    {"Europe", "Russia", "Sankt-Peterburg", 59.89444, -30.26417, -12}, // 318
    {"Europe", "Russia", "Obninsk", 55.10993, -36.61238, -12}, // 319
    {"Europe", "Russia", "Dmitrov", 56.34485, -37.52041, -12}, // 320
    {"Europe", "Russia", "Kaluga", 54.51667, -36.26667, -12}, // 321
    {"Europe", "Russia", "Zhukovskiy", 55.59528, -38.12028, -12}, // 322
    {"Europe", "Russia", "Khimki", 55.9001, -37.42848, -12}, // 323
    {"Europe", "Russia", "Inta", 66.03169, -60.16594, -12}, // 324
    {"Europe", "Russia", "Kamensk-Shakhtinskiy", 48.31779, -40.25948, -12}, // 325
    {"Europe", "Russia", "Vologda", 59.2, -39.91667, -12}, // 326
    {"Europe", "Russia", "Chekhov", 55.14552, -37.46193, -12}, // 327
    {"Europe", "Russia", "Stupino", 54.89735, -38.06796, -12}, // 328
    {"Europe", "Russia", "Kimry", 56.87456, -37.35957, -12}, // 329
    {"Europe", "Russia", "Bryansk", 53.2875, -34.38056, -12}, // 330
    {"Europe", "Russia", "Smolensk", 54.78333, -32.05, -12}, // 331
    {"Europe", "Russia", "Naro-Fominsk", 55.38752, -36.73307, -12}, // 332
    {"Europe", "Russia", "Dolgoprudnyy", 55.94958, -37.50183, -12}, // 333
    {"Europe", "Russia", "Lobnya", 56.02714, -37.46793, -12}, // 334
    {"Europe", "Russia", "Odintsovo", 55.66977, -37.27716, -12}, // 335
    {"Europe", "Russia", "Aleksandrov", 56.39733, -38.71404, -12}, // 336
    {"Europe", "Russia", "Vladimir", 56.16667, -40.41667, -12}, // 337
    {"Europe", "Russia", "Cherepovets", 59.13333, -37.9, -12}, // 338
    {"Europe", "Russia", "Novocherkassk", 47.4222, -40.09373, -12}, // 339
    {"Europe", "Russia", "Dubna", 56.74049, -37.18648, -12}, // 340
    {"Europe", "Russia", "Klin", 56.33169, -36.7292, -12}, // 341
    {"Europe", "Russia", "Vidnoye", 55.5523, -37.70885, -12}, // 342
    {"Europe", "Russia", "Serpukhov", 54.9198, -37.41618, -12}, // 343
    {"Europe", "Russia", "Tver", 56.86667, -35.91667, -12}, // 344
    {"Europe", "Russia", "Shakhty", 47.71916, -40.21603, -12}, // 345
    {"Europe", "Russia", "Orekhovo-Zuevo", 55.81242, -38.99155, -12}, // 346
    {"Europe", "Russia", "Vladikavkaz", 43.05, -44.66667, -12}, // 347
    {"Europe", "Russia", "Yaroslavl", 57.61667, -39.85, -12}, // 348
    {"Europe", "Russia", "Elista", 46.30794, -44.25537, -12}, // 349
    {"Europe", "Russia", "Kstovo", 56.1475, -44.19865, -12}, // 350
    {"Europe", "Russia", "Bataysk", 47.13746, -39.75713, -12}, // 351
    {"Europe", "Russia", "Borisoglebsk", 51.36892, -42.09804, -12}, // 352
    {"Europe", "Russia", "Nizhiy Novgorod", 56.32867, -44.00205, -12}, // 353
    {"Europe", "Russia", "Armavir", 44.99849, -41.11472, -12}, // 354
    {"Europe", "Russia", "Makhachkala", 42.96667, -47.5, -12}, // 355
    {"Europe", "Russia", "Volgodonsk", 47.51141, -42.15269, -12}, // 356
    {"Europe", "Russia", "Novorossiysk", 44.73188, -37.76176, -12}, // 357
    {"Europe", "Russia", "Derbent", 42.06622, -48.28759, -12}, // 358
    {"Europe", "Russia", "Nevinnomyssk", 44.6333, -41.9444, -12}, // 359
    {"Europe", "Russia", "Nalchik", 43.49806, -43.61889, -12}, // 360
    {"Europe", "Russia", "Rostov-na-Donu", 47.21667, -39.71667, -12}, // 361
    {"Europe", "Russia", "Krasnodar", 45.03278, -38.97694, -12}, // 362
    {"Europe", "Russia", "Khasavyurt", 43.24872, -46.58571, -12}, // 363
    {"Europe", "Russia", "Novgorod", 58.51667, -31.28333, -12}, // 364
    {"Europe", "Russia", "Azov", 47.1069, -39.41486, -12}, // 365
    {"Europe", "Russia", "Soligalich", 59.0784, -42.28713, -12}, // 366
    {"Europe", "Russia", "Stavropol", 45.04278, -41.97333, -12}, // 367
    {"Europe", "Russia", "Petrozavodsk", 61.78333, -34.35, -12}, // 368
    {"Europe", "Russia", "Kaspiysk", 42.88165, -47.63919, -12}, // 369
    {"Europe", "Russia", "Cherkessk", 44.23333, -42.06667, -12}, // 370
    {"Europe", "Russia", "Gukovo", 48.05133, -39.93048, -12}, // 371
    {"Europe", "Russia", "Fryazino", 55.96131, -38.04643, -12}, // 372
    {"Europe", "Russia", "Buynaksk", 42.81802, -47.12684, -12}, // 373
    {"Europe", "Russia", "Novoshakhtinsk", 47.76037, -39.93335, -12}, // 374
    {"Europe", "Russia", "Pyatigorsk", 44.05, -43.05036, -12}, // 375
    {"Europe", "Russia", "Sochi", 43.58333, -39.75, -12}, // 376
    {"Europe", "Russia", "Pushkin", 59.71417, -30.39642, -12}, // 377
    {"Europe", "Russia", "Velikiye Luki", 56.34, -30.53472, -12}, // 378
    {"Europe", "Russia", "Pskov", 57.83333, -28.33333, -12}, // 379
    {"Europe", "Russia", "Ryazan", 54.63333, -39.73333, -12}, // 380
    {"Europe", "Russia", "Volzhskiy", 53.43058, -50.119, -16}, // 381
    {"Europe", "Russia", "Saratov", 51.54056, -46.00861, -16}, // 382
    {"Europe", "Russia", "Tolyatti", 53.5303, -49.3461, -16}, // 383
    {"Europe", "Russia", "Samara", 53.2, -50.15, -16}, // 384
    {"Europe", "Russia", "Izhevsk", 56.83333, -53.18333, -16}, // 385
    {"Europe", "Russia", "Pervouralsk", 56.90528, -59.94361, -20}, // 386
    {"Europe", "Russia", "Derzhavino", 53.2, -52.2, -16}, // 387
    {"Europe", "Russia", "Tolum", 59.77, -64.77, -20}, // 388
    {"Europe", "Russia", "Novyy-Urengoy", 66.08333, -76.63333, -20}, // 389
    {"Europe", "Russia", "Safronova", 57.5, -68.5, -20}, // 390
    {"Europe", "Russia", "Mendeleevo", 58.16667, -68.3, -20}, // 391
    {"Europe", "Russia", "Tobolsk", 58.19807, -68.25457, -20}, // 392
    {"Europe", "Russia", "Potanakh", 57.5, -67.0, -20}, // 393
    {"Europe", "Russia", "Levkina", 57.9, -67.9, -20}, // 394
    {"Europe", "Russia", "Irtyshskiy", 58.33333, -68.13333, -20}, // 395
    {"Europe", "Russia", "Ishim", 56.11254, -69.48722, -20}, // 396
    {"Europe", "Russia", "Solikamsk", 59.66686, -56.74267, -20}, // 397
    {"Europe", "Russia", "Orsk", 51.23206, -58.48802, -20}, // 398
    {"Europe", "Russia", "Mezhdurechenskiy", 59.6, -65.93333, -20}, // 399
    {"Europe", "Russia", "Tyumen", 57.15, -65.53333, -20}, // 400
    {"Europe", "Russia", "Uray", 60.13044, -64.78896, -20}, // 401
    {"Europe", "Russia", "Miass", 55.04552, -60.10756, -20}, // 402
    {"Europe", "Russia", "Sotnik", 56.0, -62.0, -20}, // 403
    {"Europe", "Russia", "Kopeysk", 55.11686, -61.61807, -20}, // 404
    {"Europe", "Russia", "Yalutorovsk", 56.65317, -66.30048, -20}, // 405
    {"Europe", "Russia", "Polovinka", 55.0, -61.4, -20}, // 406
    {"Europe", "Russia", "Kaskara", 57.21, -65.94, -20}, // 407
    {"Europe", "Russia", "Berezniki", 59.4091, -56.8204, -20}, // 408
    {"Europe", "Russia", "Chelyabinsk", 55.15444, -61.42972, -20}, // 409
    {"Europe", "Russia", "Magnitogorsk", 53.39808, -59.0066, -20}, // 410
    {"Europe", "Russia", "Perm", 58.0, -56.25, -20}, // 411
    {"Europe", "Russia", "Zlatoust", 55.17182, -59.65471, -20}, // 412
    {"Europe", "Russia", "Ekaterinburg", 56.81667, -60.63333, -20}, // 413
    {"Europe", "Russia", "Orenburg", 51.78472, -55.09861, -20}, // 414
    {"Europe", "Russia", "Ufa", 54.775, -56.0375, -20}, // 415
    {"Europe", "Russia", "Tara", 56.89603, -74.36938, -24}, // 416
    {"Europe", "Russia", "Biysk", 52.53423, -85.19661, -28}, // 417
    {"Europe", "Russia", "Cherlak", 54.15437, -74.80886, -24}, // 418
    {"Europe", "Russia", "Rubtsovsk", 51.51473, -81.20613, -28}, // 419
    {"Europe", "Russia", "Krutinka", 56.00552, -71.50839, -24}, // 420
    {"Europe", "Russia", "Nazyvaevsk", 55.56897, -71.35665, -24}, // 421
    {"Europe", "Russia", "Borovoye", 55.5, -71.0, -24}, // 422
    {"Europe", "Russia", "Novokuznetsk", 53.75, -87.1, -28}, // 423
    {"Europe", "Russia", "Kirpichnoye", 56.3, -84.5, -24}, // 424
    {"Europe", "Russia", "Podgornoye", 57.78782, -82.65155, -24}, // 425
    {"Europe", "Russia", "Kolominskiye Grivy", 57.58, -83.77, -24}, // 426
    {"Europe", "Russia", "Tungusovo", 57.5, -83.5, -24}, // 427
    {"Europe", "Russia", "Molchanovo", 57.58112, -83.76053, -24}, // 428
    {"Europe", "Russia", "Yurga", 55.72306, -84.88611, -24}, // 429
    {"Europe", "Russia", "Kemerovo", 55.33333, -86.08333, -28}, // 430
    {"Europe", "Russia", "Tomsk", 56.5, -84.9667, -24}, // 431
    {"Europe", "Russia", "Omsk", 55.0, -73.4, -24}, // 432
    {"Europe", "Russia", "Novosibirsk", 55.04111, -82.93444, -28}, // 433
    {"Europe", "Russia", "Barnaul", 53.36056, -83.76361, -28}, // 434
    {"Europe", "Russia", "Talnakh", 69.53062, -88.41894, -28}, // 435
    {"Europe", "Russia", "Norilsk", 69.3535, -88.2027, -28}, // 436
    {"Europe", "Russia", "Krasnoyarsk", 56.01667, -93.06667, -28}, // 437
    {"Europe", "Russia", "Ust-Kut", 56.7979, -105.78657, -32}, // 438
    {"Europe", "Russia", "Irkutsk", 52.29778, -104.29639, -32}, // 439
    {"Europe", "Russia", "Sretensk", 52.24877, -117.70889, -36}, // 440
    {"Europe", "Russia", "Raychikhinsk", 49.79573, -129.40346, -36}, // 441
    {"Europe", "Russia", "Blagoveshchensk", 50.27593, -127.52637, -36}, // 442
    {"Europe", "Russia", "Belogorsk", 50.91239, -128.51238, -36}, // 443
    {"Europe", "Russia", "Nyuya", 60.53, -116.37, -36}, // 444
    {"Europe", "Russia", "Neryungri", 56.65836, -124.72499, -36}, // 445
    {"Europe", "Russia", "Krasnokamensk", 50.09284, -118.03224, -36}, // 446
    {"Europe", "Russia", "Chernyshevsk", 52.52225, -117.01745, -36}, // 447
    {"Europe", "Russia", "Artem", 43.35757, -132.19137, -40}, // 448
    {"Europe", "Russia", "Vladivostok", 43.12806, -131.90111, -40}, // 449
    {"Europe", "Russia", "Spassk-Dalniy", 44.60059, -132.82042, -40}, // 450
    {"Europe", "Russia", "Arsenev", 44.15695, -133.27331, -40}, // 451
    {"Europe", "Russia", "Kirovskiy", 45.09221, -133.50145, -40}, // 452
    {"Europe", "Russia", "Lesozavodsk", 45.47171, -133.39827, -40}, // 453
    {"Europe", "Russia", "Dalnerechensk", 45.93149, -133.73906, -40}, // 454
    {"Europe", "Russia", "Luchegorsk", 46.4446, -134.29342, -40}, // 455
    {"Europe", "Russia", "Bikin", 46.81293, -134.25012, -40}, // 456
    {"Europe", "Russia", "Vyazemskiy", 47.53342, -134.75785, -40}, // 457
    {"Europe", "Russia", "Khor", 47.88399, -134.95577, -40}, // 458
    {"Europe", "Russia", "Pereyaslavka", 47.965, -135.06356, -40}, // 459
    {"Europe", "Russia", "Khabarovsk", 48.48083, -135.09278, -40}, // 460
    {"Europe", "Russia", "Birobidzhan", 48.8, -132.95, -40}, // 461
    {"Europe", "Russia", "Obluche", 49.01603, -131.0545, -40}, // 462
    {"Europe", "Russia", "Magadan", 60.20951, -149.7294, -44}, // 463
    {"Europe", "Ukraine", "Kharkiv", 50.0, -36.25, -8}, // 464
    {"Europe", "Ukraine", "Lviv", 49.83333, -24.0, -8}, // 465
    {"Europe", "Ukraine", "Cherkasy", 49.43333, -32.06667, -8}, // 466
    {"Europe", "Ukraine", "Chernigiv", 51.5, -31.3, -8}, // 467
    {"Europe", "Ukraine", "Chernivtsi", 48.3, -25.93333, -8}, // 468
    {"Europe", "Ukraine", "Cherson", 46.63333, -32.58333, -8}, // 469
    {"Europe", "Ukraine", "Dnipropetrovsk", 48.45, -34.98333, -8}, // 470
    {"Europe", "Ukraine", "Donetsk", 48.0, -37.8, -8}, // 471
    {"Europe", "Ukraine", "Ivano - Frankivsk", 48.91722, -24.70722, -8}, // 472
    {"Europe", "Ukraine", "Khmelnitskiy", 49.41667, -27.0, -8}, // 473
    {"Europe", "Ukraine", "Kirovograd", 48.50834, -32.26618, -8}, // 474
    {"Europe", "Ukraine", "Lugansk", 48.56667, -39.33333, -8}, // 475
    {"Europe", "Ukraine", "Lutsk", 50.75, -25.33583, -8}, // 476
    {"Europe", "Ukraine", "Mykolayiv", 46.96667, -32.0, -8}, // 477
    {"Europe", "Ukraine", "Odesa", 46.46667, -30.73333, -8}, // 478
    {"Europe", "Ukraine", "Poltava", 49.58944, -34.55139, -8}, // 479
    {"Europe", "Ukraine", "Rivne", 50.61667, -26.25, -8}, // 480
    {"Europe", "Ukraine", "Simpheropol", 44.95, -34.1, -8}, // 481
    {"Europe", "Ukraine", "Sumy", 50.91667, -34.75, -8}, // 482
    {"Europe", "Ukraine", "Ternopil", 49.56667, -25.6, -8}, // 483
    {"Europe", "Ukraine", "Uzhorod", 48.61667, -22.3, -8}, // 484
    {"Europe", "Ukraine", "Vinnitsya", 49.2322, -28.46871, -8}, // 485
    {"Europe", "Ukraine", "Zaporizhzhya", 47.85167, -35.11714, -8}, // 486
    {"Europe", "Ukraine", "Zhytomyr", 50.26667, -28.66666, -8}, // 487
    {"Europe", "Ukraine", "Kovel", 51.21548, -24.70077, -8}, // 488
    {"Europe", "Ukraine", "Korosten", 50.9512, -28.63859, -8}, // 489
    {"Europe", "Ukraine", "Drohobych", 49.35196, -23.51121, -8}, // 490
    {"Europe", "Ukraine", "Mukachevo", 48.44248, -22.718, -8}, // 491
    {"Europe", "Ukraine", "Putyla", 47.99343, -25.08757, -8}, // 492
    {"Europe", "Ukraine", "Kolomyia", 48.52496, -25.03712, -8}, // 493
    {"Europe", "Ukraine", "KamХНyanetsХН - PodilХНsХНkyy", 48.67882, -26.58516, -8}, // 494
    {"Europe", "Ukraine", "Ladyzhyn", 48.68437, -29.23636, -8}, // 495
    {"Europe", "Ukraine", "Kotovsk", 47.74988, -29.53074, -8}, // 496
    {"Europe", "Ukraine", "Izmail", 45.35058, -28.83751, -8}, // 497
    {"Europe", "Ukraine", "Kryvyy Rig", 47.91667, -33.35, -8}, // 498
    {"Europe", "Ukraine", "Sevastopol", 44.6, -33.53, -8}, // 499
    {"Europe", "Ukraine", "Kerch", 45.35675, -36.47542, -8}, // 500
    {"Europe", "Ukraine", "Melitopol", 46.84735, -35.38196, -8}, // 501
    {"Europe", "Ukraine", "Mariupol", 47.09514, -37.54131, -8}, // 502
    {"Europe", "Ukraine", "Kramatorsk", 48.73106, -37.56779, -8}, // 503
    {"Europe", "Ukraine", "Lysychansk", 48.91211, -38.42088, -8}, // 504
    {"Europe", "Ukraine", "Lozova", 48.89066, -36.31412, -8}, // 505
    {"Europe", "Ukraine", "Pavlograd", 48.53214, -35.86878, -8}, // 506
    {"Europe", "Ukraine", "Lubny", 50.01413, -32.99975, -8}, // 507
    {"Europe", "Ukraine", "Konotop", 51.23251, -33.2004, -8}, // 508
    {"Europe", "Ukraine", "Pryluky", 50.59525, -32.38382, -8}, // 509
    {"Europe", "Ukraine", "Kremenchuk", 49.06253, -33.40484, -8}, // 510
    {"Europe", "Ukraine", "Bila Tserkva", 49.79889, -30.11528, -8}, // 511
    {"Europe", "Ukraine", "Boryspil", 50.35, -30.95, -8}, // 512
    {"Asia", "India", "Pune, Maharashtra", 18.53, -73.85, -22}, // 513
    {"Asia", "India", "Mumbai, Maharashtra", 18.975, -72.82583, -22}, // 514
    {"Asia", "India", "Bangalore, Karnataka", 12.96667, -77.56667, -22}, // 515
    {"Asia", "India", "Kolkata, West Bengal", 22.56972, -88.36972, -22}, // 516
    {"Asia", "India", "Jaipur, Rajasthan", 26.91667, -75.81667, -22}, // 517
    {"Asia", "India", "Agra, Uttar Pradesh", 27.18, -78.02, -22}, // 518
    {"Europe", "Sweden", "Motala", 58.53706, -15.03649, -4}, // 519
    {"Europe", "Sweden", "Göteborg", 57.71667, -11.96667, -4}, // 520
    {"Europe", "Sweden", "Sundsvall", 62.38333, -17.3, -4}, // 521
    {"Europe", "Sweden", "Vÿsterås", 59.61667, -16.55, -4}, // 522
    {"Europe", "Sweden", "Norrköping", 58.6, -16.18333, -4}, // 523
    {"Europe", "Sweden", "Halmstad", 56.67139, -12.85556, -4}, // 524
    {"Europe", "Sweden", "Östersund", 63.17917, -14.63583, -4}, // 525
    {"Europe", "Sweden", "Luleå", 65.58333, -22.15, -4}, // 526
    {"Europe", "Sweden", "Örebro", 59.28333, -15.21667, -4}, // 527
    {"Europe", "Sweden", "Jönköping", 57.78333, -14.18333, -4}, // 528
    {"Europe", "Sweden", "Karlstad", 59.36667, -13.5, -4}, // 529
    {"Europe", "Sweden", "Linköping", 58.41667, -15.61667, -4}, // 530
    {"Europe", "Sweden", "Eskilstuna", 59.36661, -16.5077, -4}, // 531
    {"Europe", "Sweden", "Ystad", 55.42966, -13.82041, -4}, // 532
    {"Europe", "Sweden", "Helsingborg", 56.04673, -12.69437, -4}, // 533
    {"Europe", "Latvia", "Riga", 56.95, -24.1, -8}, // 534
    {"Europe", "Latvia", "Daugavpils", 55.88333, -26.53333, -8}, // 535
    {"Europe", "Latvia", "Liepaja", 56.51667, -21.01667, -8}, // 536
    {"Europe", "Sweden", "Kalmar", 56.66667, -16.36667, -4}, // 537
    {"Europe", "Sweden", "Uppsala", 59.84972, -17.63889, -4}, // 538
    {"South America", "Colombia", "Medellin", 6.25129, 75.57597, 20}, // 539
    {"South America", "Colombia", "Bogota", 4.6, 74.08333, 20}, // 540
    {"South America", "Colombia", "Cali", 3.43722, 76.5225, 20}, // 541
    {"South America", "Colombia", "Barranquilla", 10.96389, 74.79639, 20}, // 542
    {"South America", "Colombia", "Cartagena de Indias", 10.39972, 75.51444, 20}, // 543
    {"Asia", "China", "Shanghai", 31.22222, -121.45806, -32}, // 544
    {"Africa", "Senegal", "Dakar", 14.73667, 17.63389, 0}, // 545
    {"Asia", "Viet Nam", "Hanoi", 21.03333, -105.85, -28}, // 546
    {"Asia", "Viet Nam", "Ho Chi Minh City", 10.75, -106.66667, -28}, // 547
    {"Asia", "Viet Nam", "Hue", 16.4619, -107.59546, -28}, // 548
    {"Europe", "Spain", "Sabadell", 41.55, -2.1, -4}, // 549
    {"Europe", "Spain", "Tarragona", 41.1157, -1.24959, -4}, // 550
    {"Europe", "Spain", "Girona", 41.98311, -2.82493, -4}, // 551
    {"Europe", "Spain", "Lleida", 41.61667, -0.63333, -4}, // 552
    {"Africa", "Cameroon", "Yaounde", 3.86667, -11.51667, -4}, // 553
    {"Africa", "Cameroon", "Douala", 4.05028, -9.7, -4}, // 554
    {"Africa", "Cameroon", "Bafoussam", 5.47775, -10.41759, -4}, // 555
    {"Europe", "Netherlands", "Leerdam", 51.89333, -5.09167, -4}, // 556
    {"Europe", "Netherlands", "Den Haag", 52.08, -4.31, -4}, // 557
    {"Asia", "Kazakhstan", "Oral", 51.23333, -51.36667, -20}, // 558
    {"Asia", "Kazakhstan", "Atyrau", 47.105, -51.92, -20}, // 559
    {"Asia", "Kazakhstan", "Aqtau", 43.65, -51.2, -20}, // 560
    {"Asia", "Kazakhstan", "Aqtobe", 50.29806, -57.18139, -20}, // 561
    {"Asia", "Kazakhstan", "Qostanay", 53.16667, -63.58333, -20}, // 562
    {"Asia", "Kazakhstan", "Petropavl", 54.87343, -69.15065, -20}, // 563
    {"Asia", "Kazakhstan", "Kokshetau", 53.28414, -69.39364, -20}, // 564
    {"Asia", "Kazakhstan", "Astana", 51.18111, -71.42778, -20}, // 565
    {"Asia", "Kazakhstan", "Zhezqazghan", 47.79411, -67.70628, -20}, // 566
    {"Asia", "Kazakhstan", "Qyzylorda", 44.85278, -65.50917, -20}, // 567
    {"Asia", "Kazakhstan", "Karaghandy", 49.80187, -73.10211, -20}, // 568
    {"Asia", "Kazakhstan", "Taraz", 42.89799, -71.37334, -20}, // 569
    {"Asia", "Kazakhstan", "Shymkent", 42.3, -69.6, -20}, // 570
    {"Asia", "Kazakhstan", "Almaty", 43.25, -76.95, -20}, // 571
    {"Asia", "Kazakhstan", "Taldyqorghan", 45.01556, -78.37389, -20}, // 572
    {"Asia", "Kazakhstan", "Oskemen", 49.97143, -82.60586, -20}, // 573
    {"Asia", "Kazakhstan", "Semey", 50.42064, -80.25025, -20}, // 574
    {"Asia", "Kazakhstan", "Pavlodar", 52.27601, -76.96881, -20}, // 575
};

} // namespace

// The array has internal linkage, so this function is the way to it from other source files. The
// rows are const and exist for the whole run of the program; the caller must not free them and may
// keep the pointer.
const Row* rows()
{
    // The array turns into a pointer to its first row here and loses its length. There is no end
    // marker after the last row, so a loop has to stop at rowCount(): valid indexes are 0 to 575.
    return cityRows;
}

// Has to stand where the array itself is visible, since sizeof on the pointer from rows() would
// give the size of a pointer and not of the table.
int rowCount()
{
    // Total bytes divided by the bytes of one row, worked out at compile time: 576 for the present
    // table. The count follows the array by itself when a row is appended. The cast turns the
    // unsigned size into the int that QVector sizes and the loop in cityTable() use.
    return int(sizeof(cityRows) / sizeof(cityRows[0]));
}

} // namespace QSunCityTable
