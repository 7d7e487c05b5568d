#include "bench/wspolne/generatory_rejestrow.h"

namespace pomiary {

std::string wygenerujJpkV7(int wiersze) {
    std::string tekst =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
        "<tns:JPK xmlns:etd=\"http://crd.gov.pl/xml/schematy/dziedzinowe/mf/2021/06/08/eD/DefinicjeTypy/\" "
        "xmlns:tns=\"http://crd.gov.pl/wzor/2021/12/27/11148/\">\r\n"
        "<tns:Naglowek><tns:KodFormularza kodSystemowy=\"JPK_V7M (2)\" wersjaSchemy=\"1-0E\">JPK_VAT"
        "</tns:KodFormularza><tns:DataWytworzeniaJPK>2024-04-10T10:00:00Z</tns:DataWytworzeniaJPK>"
        "<tns:CelZlozenia poz=\"P_7\">1</tns:CelZlozenia></tns:Naglowek>\r\n"
        "<tns:Deklaracja><tns:PozycjeSzczegolowe><tns:P_19>100</tns:P_19></tns:PozycjeSzczegolowe>"
        "</tns:Deklaracja>\r\n<tns:Ewidencja>\r\n";
    for (int i = 0; i < wiersze; ++i) {
        const std::string lp = std::to_string(i + 1);
        const std::string netto = std::to_string(100 + i % 9000) + "." + std::to_string(10 + i % 90);
        if (i % 4 == 3) {
            tekst += "<tns:ZakupWiersz>\r\n<tns:LpZakupu>" + lp + "</tns:LpZakupu>\r\n"
                     "<tns:NrDostawcy>5213001122</tns:NrDostawcy>\r\n"
                     "<tns:NazwaDostawcy>Hurtownia Farmaceutyczna &quot;Zdrowie&quot; Sp\xC3\xB3\xC5\x82ka z "
                     "ograniczon\xC4\x85 odpowiedzialno\xC5\x9B" "ci\xC4\x85</tns:NazwaDostawcy>\r\n"
                     "<tns:AdresDostawcy>ul. D\xC5\x82uga " + std::to_string(1 + i % 90) +
                     "/2, 00-950 Warszawa</tns:AdresDostawcy>\r\n"
                     "<tns:DowodZakupu>FZ/" + lp + "/2024</tns:DowodZakupu>\r\n"
                     "<tns:DataZakupu>2024-03-15</tns:DataZakupu>\r\n<tns:DataWplywu>2024-03-18</tns:DataWplywu>\r\n"
                     "<tns:K_42>" + netto + "</tns:K_42>\r\n<tns:K_43>" + netto + "</tns:K_43>\r\n"
                     "</tns:ZakupWiersz>\r\n";
        } else {
            tekst += "<tns:SprzedazWiersz>\r\n<tns:LpSprzedazy>" + lp + "</tns:LpSprzedazy>\r\n"
                     "<tns:KodKrajuNadaniaTIN>PL</tns:KodKrajuNadaniaTIN>\r\n"
                     "<tns:NrKontrahenta>7010002233</tns:NrKontrahenta>\r\n"
                     "<tns:NazwaKontrahenta>Apteka pod Lipami " + std::to_string(i % 500) +
                     " sp. z o.o.</tns:NazwaKontrahenta>\r\n"
                     "<tns:AdresKontrahenta>Kwiatowa " + std::to_string(1 + i % 90) +
                     " 31-147 Krak\xC3\xB3w</tns:AdresKontrahenta>\r\n"
                     "<tns:DowodSprzedazy>FV/" + lp + "/03/2024</tns:DowodSprzedazy>\r\n"
                     "<tns:DataWystawienia>2024-03-05</tns:DataWystawienia>\r\n"
                     "<tns:DataSprzedazy>2024-03-04</tns:DataSprzedazy>\r\n"
                     "<tns:GTU_01>1</tns:GTU_01>\r\n<tns:MPP>1</tns:MPP>\r\n"
                     "<tns:K_19>" + netto + "</tns:K_19>\r\n<tns:K_20>23.00</tns:K_20>\r\n"
                     "</tns:SprzedazWiersz>\r\n";
        }
    }
    tekst += "</tns:Ewidencja>\r\n</tns:JPK>\r\n";
    return tekst;
}

std::string wygenerujEpp(int dokumenty) {
    std::string tekst = "[INFO]\r\n\"1.11\",0,1250,\"Subiekt GT\"\r\n\r\n";
    std::string mpp, jpk;
    for (int i = 0; i < dokumenty; ++i) {
        const std::string numer = std::to_string(i + 1) + "/2024";
        tekst += "[NAGLOWEK]\r\n\"FS\",1,0,1,\"" + numer + "\",\"\",\"" + numer +
                 "\",\"\",\"\",\"\",\"\",\"KONTR" + std::to_string(i % 500) +
                 "\",\"Kontrahent Sp. z o.o.\",\"Kontrahent, Spółka z o.o.\",\"Kraków\",\"30-001\",\"ul. Długa 5/3\","
                 "\"6750000000\",\"\",\"\",\"Kraków\",20240105000000,20240105000000,20240105000000,\"\",1,0,"
                 "150.0000,27.0000,177.0000,0,0,0,\"przelew\",20240119000000,0.0000,0,0,,,,,,,,,\"PLN\",1.0000,,,,"
                 ",,,0,,0.0000,,0.0000,\"Polska\",\"\",\"\",\"\"\r\n\r\n[ZAWARTOSC]\r\n"
                 "\"23\",23.0000,100.0000,23.0000,123.0000\r\n\"8\",8.0000,50.0000,4.0000,54.0000\r\n\r\n";
        mpp += "\"FS " + numer + "\",1\r\n";
        jpk += "\"FS " + numer + "\",1,0,0,0,0,0,0,0,0,0,0,0,0,0,1,0,0,0,0,0,0,0,0,0,0,0,0,1\r\n";
    }
    tekst += "[NAGLOWEK]\r\n\"WYMAGALNOSCMPP\"\r\n\r\n[ZAWARTOSC]\r\n" + mpp + "\r\n";
    tekst += "[NAGLOWEK]\r\n\"DOKUMENTYZNACZNIKIJPKVAT\"\r\n\r\n[ZAWARTOSC]\r\n" + jpk + "\r\n";
    return tekst;
}

std::string wygenerujBolt(int wiersze) {
    std::string tekst =
        "\xEF\xBB\xBFNumer faktury;Data;Data przejazdu;Kierowca;Nazwa Firmy (Kierowca);Odbiorca;Adres odbiorcy;"
        "NIP odbiorcy;Cena netto;VAT;Cena brutto;Metoda p\xC5\x82" "atno\xC5\x9B" "ci\r\n";
    for (int i = 0; i < wiersze; ++i) {
        const int netto = 1000 + i % 9000;
        tekst += "FV/2024/" + std::to_string(i) + ";15.04.2024 10:" + std::to_string(10 + i % 50) +
                 ";15.04.2024;Jan Nowak;Nowak Transport;";
        tekst += (i % 3 == 0) ? std::string("Przedsi\xC4\x99" "biorstwo ") + std::to_string(i % 500) +
                                    " Sp\xC3\xB3\xC5\x82ka z ograniczon\xC4\x85 odpowiedzialno\xC5\x9B" "ci\xC4\x85"
                              : std::string();
        tekst += ";D\xC5\x82uga " + std::to_string(1 + i % 90) + "/2 00-950 Warszawa;PL 521-301-72-28;";
        tekst += std::to_string(netto / 100) + "," + std::to_string(10 + netto % 90) + ";" +
                 std::to_string(netto * 8 / 10000) + ",00;" + std::to_string(netto * 108 / 10000) + ",00;Karta\r\n";
    }
    return tekst;
}

}  // namespace pomiary
