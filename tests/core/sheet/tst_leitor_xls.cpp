// The .xls reader over workbooks that other programs wrote (fixtures/README.md
// says which program wrote each): formula cells by their cached results, logical
// and error cells as the .xlsx reader gives them, BIFF8 and BIFF5/7 streams
// under their several names, and refusals that say what is wrong.
#include "core/sheet/leitor_planilha.h"

#include "teste_main.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <tuple>

using namespace arv;
using namespace arv::planilha;

namespace {

QString fixture(const QString &nome)
{
    return teste::pastaFontes() + QStringLiteral("/tests/core/sheet/fixtures/") + nome;
}

// Bare BIFF streams for what no writer at hand produces: a record is its type,
// its length and its bytes, written here as hexadecimal.
QByteArray registro(quint16 tipo, const QByteArray &hex)
{
    const QByteArray d = QByteArray::fromHex(hex);
    QByteArray r;
    r.append(char(tipo & 0xFF)).append(char(tipo >> 8));
    r.append(char(d.size() & 0xFF)).append(char(d.size() >> 8));
    return r + d;
}

// A BIFF8 globals part listing `folhas` (type byte of each BOUNDSHEET) with the
// positions given and the records `globais` (shared texts, formats), then the parts.
QByteArray livroBiff8(const QList<std::pair<quint8, qint64>> &folhas, const QList<QByteArray> &partes,
                      const QByteArray &globais = {})
{
    QByteArray g = registro(0x0809, "00060500bb0dcc070000000006000000") + globais;
    QList<qsizetype> onde;
    for (const auto &f : folhas) {
        onde.append(g.size() + 4);
        g += registro(0x0085, "00000000" "00" + QByteArray::number(f.first, 16).rightJustified(2, '0') + "01" "00" "41");
    }
    g += registro(0x000A, "");
    qint64 pos = g.size();
    QList<qint64> inicios;
    for (const QByteArray &p : partes) {
        inicios.append(pos);
        pos += p.size();
    }
    for (qsizetype i = 0; i < folhas.size(); ++i) {
        const qint64 v = folhas[i].second >= 0 ? folhas[i].second : inicios.value(i);
        for (int b = 0; b < 4; ++b)
            g[onde[i] + b] = char((v >> (8 * b)) & 0xFF);
    }
    for (const QByteArray &p : partes)
        g += p;
    return g;
}

// A worksheet stream of one BIFF version (0x0500 or 0x0600) without globals.
QByteArray folhaSo(const QByteArray &versao, const QByteArray &celulas)
{
    return registro(0x0809, versao + "1000bb0dcc07") + celulas + registro(0x000A, "");
}

// A BIFF8 cell format (XF) whose number format is `formato` (hexadecimal, two bytes).
QByteArray xf(const QByteArray &formato)
{
    return registro(0x00E0, "0000" + formato + QByteArray(32, '0'));
}

QByteArray parteBiff8(quint16 tipo, const QByteArray &celulas)
{
    const QByteArray t = QByteArray::number(tipo & 0xFF, 16).rightJustified(2, '0')
                         + QByteArray::number(tipo >> 8, 16).rightJustified(2, '0');
    return registro(0x0809, "0006" + t + "bb0dcc070000000006000000") + celulas + registro(0x000A, "");
}

} // namespace

class tst_LeitorXls : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void leCelula_data()
    {
        QTest::addColumn<QString>("arquivo");
        QTest::addColumn<QString>("ref");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<TipoCelula>("tipo");
        const auto T = TipoCelula::Texto, N = TipoCelula::Numero, D = TipoCelula::Data, V = TipoCelula::Vazia;
        struct Caso {
            const char *ref;
            const char *texto;
            TipoCelula tipo;
        };
        const auto adicionar = [](std::initializer_list<const char *> arquivos, auto casosDe) {
            for (const char *arq : arquivos)
                for (const Caso &c : casosDe(arq))
                    QTest::addRow("%s %s", arq, c.ref) << QString::fromLatin1(arq) << QString::fromLatin1(c.ref)
                                                       << QString::fromUtf8(c.texto) << c.tipo;
        };
        // What LibreOffice shows of the same cells in every file written from one sheet.
        const QList<Caso> formulas = {
            {"A1", "abc", T},        {"B1", "42", N},           {"F1", "#N/A", T},       {"G1", "#DIV/0!", T},
            {"H1", "2024-07-15", D}, {"A2", "1234", N},         {"B2", "12.5", N},       {"C2", "2024-07-15", D},
            {"D2", "2025-01-01", D}, {"E2", "12345", N},        {"F2", "São Paulo", T},  {"G2", "1246.5", N},
        };
        // LibreOffice keeps no text result (it computes the formula again on
        // opening, and writes 0): the formula's expression, a concatenation, tells
        // the 0 is no result of it.
        const QList<Caso> gnumeric = {{"C1", "abc-x", T}, {"D1", "1", T}, {"E1", "0", T}, {"I1", "", V}};
        const QList<Caso> libreoffice = {{"C1", "", TipoCelula::FormulaSemValor}, {"D1", "1", T}, {"E1", "0", T}};
        adicionar({"libreoffice_biff8.xls", "gnumeric_biff8.xls", "gnumeric_biff7.xls", "gnumeric_dsf.xls",
                   "gnumeric_biff8_WORKBOOK.xls", "gnumeric_biff7_BOOK.xls", "gnumeric_storage_vba.xls",
                   "gnumeric_setor_4096.xls"},
                  [&](const char *arq) { return formulas + (arq[0] == 'l' ? libreoffice : gnumeric); });
        // Logical and error values typed as such, not computed (BOOLERR records).
        const QList<Caso> constantes = {{"A3", "1", T}, {"B3", "#N/A", T}, {"C3", "#DIV/0!", T}, {"D3", "0", T}};
        adicionar({"gnumeric_biff8.xls", "gnumeric_biff7.xls"}, [&](const char *) { return constantes; });
        // Small workbooks whose stream lives in the compound file's mini stream.
        const QList<Caso> pequenas = {
            {"A1", "abc", T},  {"B1", "42", N},   {"C1", "abc-x", T},     {"D1", "1", T},
            {"E1", "#N/A", T}, {"A2", "1234", N}, {"B2", "12.5", N},        {"D2", "0", T},
        };
        adicionar({"sheetjs_biff8.xls", "sheetjs_biff5.xls"}, [&](const char *) { return pequenas; });
        // Excel 2 to 4 files: one sheet, values without formulas as SheetJS writes them.
        const QList<Caso> antigas = {
            {"A1", "abc", T}, {"B1", "42", N},   {"C1", "abc-x", T}, {"D1", "1", T},
            {"E1", "#N/A", T}, {"A2", "1234", N}, {"B2", "12.5", N},  {"D2", "0", T},
        };
        adicionar({"sheetjs_biff2.xls", "sheetjs_biff4.xls"}, [&](const char *) { return antigas; });
        QTest::newRow("sheetjs_biff4.xls E2") << QStringLiteral("sheetjs_biff4.xls") << QStringLiteral("E2")
                                              << QStringLiteral("70000") << N;
        // Shared texts whose characters run on into CONTINUE records.
        for (const int linha : {1, 170, 171, 350, 600})
            QTest::addRow("textos longos A%d", linha)
                << QStringLiteral("gnumeric_textos_longos.xls") << QStringLiteral("A%1").arg(linha)
                << QStringLiteral("texto número %1 ação").arg(linha - 1, 5, 10, QLatin1Char('0')) << T;
        QTest::newRow("textos longos B600") << QStringLiteral("gnumeric_textos_longos.xls") << QStringLiteral("B600")
                                            << QStringLiteral("599") << N;
        // Records some writers of the field put where the readers did not look for
        // them, in compound files of their own (fixtures/README.md says how other
        // readers read them).
        const QList<std::tuple<const char *, const char *, const char *, TipoCelula>> campo = {
            {"biff8_sst_continue_opcao.xls", "A1", "abcd", T},
            {"biff8_sst_continue_opcao.xls", "B1", "ef", T},
            {"biff8_formula_excel4.xls", "A1", "42", N},
            {"biff8_formula_excel4.xls", "B1", "43", N},
            {"biff8_celulas_excel2.xls", "A1", "7", N},
            {"biff8_celulas_excel2.xls", "B1", "2024-07-15", D},
            {"biff8_celulas_excel2.xls", "C1", "abc", T},
            {"biff5_celulas_excel2.xls", "A1", "7", N},
            {"biff5_celulas_excel2.xls", "B1", "45488", N},
            {"biff5_celulas_excel2.xls", "C1", "abc", T},
            {"biff5_mac_ce.xls", "A1", "Ładowność", T},
        };
        for (const auto &[arq, ref, texto, tipo] : campo)
            QTest::addRow("%s %s", arq, ref) << QString::fromLatin1(arq) << QString::fromLatin1(ref)
                                             << QString::fromUtf8(texto) << tipo;
        // An .xlsx saved with the ending .xls.
        QTest::newRow("xlsx como xls A1") << QStringLiteral("libreoffice_xlsx_nome_xls.xls") << QStringLiteral("A1")
                                          << QStringLiteral("abc") << T;
        QTest::newRow("xlsx como xls C2") << QStringLiteral("libreoffice_xlsx_nome_xls.xls") << QStringLiteral("C2")
                                          << QStringLiteral("2024-07-15") << D;
    }
    void leCelula()
    {
        QFETCH(QString, arquivo);
        QFETCH(QString, ref);
        QFETCH(QString, texto);
        QFETCH(TipoCelula, tipo);
        QString erro;
        const auto p = lerPlanilha(fixture(arquivo), &erro);
        QVERIFY2(p, qPrintable(erro));
        const auto [linha, coluna] = referenciaCelula(ref);
        QCOMPARE(p->texto(linha, coluna), texto);
        QCOMPARE(p->tipo(linha, coluna), tipo);
        if (tipo == TipoCelula::Data)
            QCOMPARE(p->data(linha, coluna), std::optional<QDate>(QDate::fromString(texto, u"yyyy-MM-dd")));
    }

    // Streams that show paths of the reader no fixture reaches.
    void leFluxoMontado_data()
    {
        QTest::addColumn<QByteArray>("fluxo");
        QTest::addColumn<QString>("ref");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<TipoCelula>("tipo");
        // NUMBER 45488 at A1 in cell format 0; RK 7 at B1.
        const QByteArray numeros = registro(0x0203, "000000000000" "0000000000365e40") // 120.84375
                                   + registro(0x027E, "000001000000" "1e000000");        // 7 (30-bit integer)
        const QByteArray grafico = registro(0x027E, "000001000000" "16000000"); // 5
        QTest::newRow("a primeira é um gráfico") << livroBiff8({{2, -1}, {0, -1}}, {parteBiff8(0x0020, grafico),
                                                                                  parteBiff8(0x0010, numeros)})
                                                 << QStringLiteral("B1") << QStringLiteral("7") << TipoCelula::Numero;
        QTest::newRow("posição errada") << livroBiff8({{0, 99999}}, {parteBiff8(0x0010, numeros)})
                                        << QStringLiteral("A1") << QStringLiteral("120.84375") << TipoCelula::Numero;
        QByteArray cortado = livroBiff8({{0, -1}}, {parteBiff8(0x0010, numeros)});
        cortado.chop(10);
        QTest::newRow("cortado no fim") << cortado << QStringLiteral("A1") << QStringLiteral("120.84375")
                                        << TipoCelula::Numero;
        // Excel 2: FORMAT records by their order, a NUMBER whose attributes name the second.
        const QByteArray excel2 = registro(0x0009, "02001000") + registro(0x001E, "0747656e6572616c")
                                  + registro(0x001E, "0a64642f6d6d2f79797979")
                                  + registro(0x0003, "00000000" "000100" "000000000036e640")
                                  + registro(0x000A, "");
        QTest::newRow("excel 2 data") << excel2 << QStringLiteral("A1") << QStringLiteral("2024-07-15")
                                      << TipoCelula::Data;
        // Excel 4: a cell format (XF) pointing at the second FORMAT, which shows a date.
        const QByteArray excel4 = registro(0x0409, "040010000000") + registro(0x041E, "00000747656e6572616c")
                                  + registro(0x041E, "00000a64642f6d6d2f79797979") + registro(0x0443, "0000")
                                  + registro(0x0443, "0001") + registro(0x0203, "000000000100" "000000000036e640")
                                  + registro(0x0203, "000001000000" "000000000036e640") + registro(0x000A, "");
        QTest::newRow("excel 4 data") << excel4 << QStringLiteral("A1") << QStringLiteral("2024-07-15")
                                      << TipoCelula::Data;
        QTest::newRow("excel 4 número") << excel4 << QStringLiteral("B1") << QStringLiteral("45488")
                                        << TipoCelula::Numero;

        // Shared texts "abcd" and "ef": the SST ends after "ab", a CONTINUE holds only
        // the option byte of "abcd"'s characters, the next one the rest and "ef".
        const QByteArray sst = registro(0x00FC, "02000000" "02000000" "040000" "6162")
                               + registro(0x003C, "00") + registro(0x003C, "00" "6364" "020000" "6566");
        const QByteArray textos = livroBiff8({{0, -1}}, {parteBiff8(0x0010, registro(0x00FD, "000000000f0000000000")
                                                                               + registro(0x00FD, "000001000f0001000000"))},
                                             sst);
        QTest::newRow("continue só com a opção A1") << textos << QStringLiteral("A1") << QStringLiteral("abcd")
                                                    << TipoCelula::Texto;
        QTest::newRow("continue só com a opção B1") << textos << QStringLiteral("B1") << QStringLiteral("ef")
                                                    << TipoCelula::Texto;

        // Shared texts "abcdef" (16-bit) and "gh" whose writer left one byte of a
        // 16-bit character at the end of a record: the byte is no character, and
        // the characters go on whole after the option byte of the next CONTINUE,
        // as LibreOffice reads them; the texts after it read as written.
        const auto duasCelulas = [](const QByteArray &sst) {
            return livroBiff8({{0, -1}}, {parteBiff8(0x0010, registro(0x00FD, "000000000f0000000000")
                                                                 + registro(0x00FD, "000001000f0001000000"))},
                              sst);
        };
        const QByteArray sobraNoSst = duasCelulas(registro(0x00FC, "02000000" "02000000" "060001" "610062006300" "64")
                                                  + registro(0x003C, "01" "640065006600" "020000" "6768"));
        const QByteArray sobraNoContinue = duasCelulas(registro(0x00FC, "02000000" "02000000" "060001" "61006200")
                                                       + registro(0x003C, "01" "63")
                                                       + registro(0x003C, "01" "6300640065006600" "020000" "6768"));
        for (const auto &[nome, fluxo] : {std::pair{"sst", sobraNoSst}, std::pair{"continue", sobraNoContinue}}) {
            QTest::addRow("um byte de sobra no %s A1", nome) << fluxo << QStringLiteral("A1") << QStringLiteral("abcdef")
                                                             << TipoCelula::Texto;
            QTest::addRow("um byte de sobra no %s B1", nome) << fluxo << QStringLiteral("B1") << QStringLiteral("gh")
                                                             << TipoCelula::Texto;
        }

        // Serials 59 to 61 in a date format (XF 1): serial 60 is the 29/02/1900 that
        // never was, and reads as its number.
        const QByteArray fevereiro1900 = livroBiff8(
            {{0, -1}},
            {parteBiff8(0x0010, registro(0x0203, "00000000" "0100" "0000000000804d40")
                                    + registro(0x0203, "00000100" "0100" "0000000000004e40")
                                    + registro(0x0203, "00000200" "0100" "0000000000804e40"))},
            xf("0000") + xf("0e00"));
        QTest::newRow("serial 59") << fevereiro1900 << QStringLiteral("A1") << QStringLiteral("1900-02-28")
                                   << TipoCelula::Data;
        QTest::newRow("serial 60") << fevereiro1900 << QStringLiteral("B1") << QStringLiteral("60") << TipoCelula::Numero;
        QTest::newRow("serial 61") << fevereiro1900 << QStringLiteral("C1") << QStringLiteral("1900-03-01")
                                   << TipoCelula::Data;

        // A FORMULA under Excel 4's record number in a BIFF8 sheet: result 42, no tokens.
        const QByteArray formula4 = livroBiff8(
            {{0, -1}}, {parteBiff8(0x0010, registro(0x0406, "000000000f00" "0000000000004540" "0000" "00000000" "0000"))});
        QTest::newRow("formula 0x0406 em BIFF8") << formula4 << QStringLiteral("A1") << QStringLiteral("42")
                                                 << TipoCelula::Numero;
        const QByteArray formula3 = livroBiff8(
            {{0, -1}}, {parteBiff8(0x0010, registro(0x0206, "000000000f00" "0000000000004540" "0000" "00000000" "0000"))});
        QTest::newRow("formula 0x0206 em BIFF8") << formula3 << QStringLiteral("A1") << QStringLiteral("42")
                                                 << TipoCelula::Numero;

        // Excel 2 cells in a BIFF8 sheet, by the cell formats of the globals (XF 1 a date);
        // the label's text is a BIFF8 one, as LibreOffice reads it.
        const QByteArray biff2 = livroBiff8(
            {{0, -1}},
            {parteBiff8(0x0010, registro(0x0002, "00000000" "000000" "0700")
                                    + registro(0x0003, "00000100" "010000" "000000000036e640")
                                    + registro(0x0004, "00000200" "000000" "0300" "00" "616263"))},
            xf("0000") + xf("0e00"));
        QTest::newRow("excel 2 inteiro em BIFF8") << biff2 << QStringLiteral("A1") << QStringLiteral("7")
                                                  << TipoCelula::Numero;
        QTest::newRow("excel 2 número em BIFF8") << biff2 << QStringLiteral("B1") << QStringLiteral("2024-07-15")
                                                 << TipoCelula::Data;
        QTest::newRow("excel 2 texto em BIFF8") << biff2 << QStringLiteral("C1") << QStringLiteral("abc")
                                                << TipoCelula::Texto;
        // In BIFF5 the text of an Excel 2 label keeps its byte count, as in Excel 2.
        const QByteArray biff2em5 = folhaSo("0005", registro(0x0002, "00000000" "000000" "0700")
                                                        + registro(0x0004, "00000100" "000000" "03616263"));
        QTest::newRow("excel 2 inteiro em BIFF5") << biff2em5 << QStringLiteral("A1") << QStringLiteral("7")
                                                  << TipoCelula::Numero;
        QTest::newRow("excel 2 texto em BIFF5") << biff2em5 << QStringLiteral("B1") << QStringLiteral("abc")
                                                << TipoCelula::Texto;

        // BIFF5 texts in the code page the workbook names.
        const auto biff5 = [](const QByteArray &pagina, const QByteArray &bytes) {
            const QByteArray n = QByteArray::number(bytes.size() / 2, 16).rightJustified(2, '0');
            return folhaSo("0005", registro(0x0042, pagina) + registro(0x0204, "000000000f00" + n + "00" + bytes));
        };
        QTest::newRow("mac centro-europeu") << biff5("2d27", "fc61646f776e6fe68d") << QStringLiteral("A1")
                                            << QStringLiteral("Ładowność") << TipoCelula::Texto;
        QTest::newRow("mac cirílico") << biff5("1727", "8ff0e8e2e5f2") << QStringLiteral("A1")
                                      << QStringLiteral("Привет") << TipoCelula::Texto;
        QTest::newRow("windows cirílico") << biff5("e304", "cff0e8e2e5f2") << QStringLiteral("A1")
                                          << QStringLiteral("Привет") << TipoCelula::Texto;
        QTest::newRow("dos cirílico") << biff5("6203", "8fe0a8a2a5e2") << QStringLiteral("A1")
                                      << QStringLiteral("Привет") << TipoCelula::Texto;
        QTest::newRow("mac romano") << biff5("1027", "8e") << QStringLiteral("A1") << QStringLiteral("é")
                                    << TipoCelula::Texto;
        // A page no converter knows: plain ASCII still reads.
        QTest::newRow("página desconhecida, ASCII") << biff5("3930", "616263") << QStringLiteral("A1")
                                                    << QStringLiteral("abc") << TipoCelula::Texto;

        // Cached results of formulas whose expression gives a text (as LibreOffice
        // keeps 0 for them): no value. Others read as kept.
        const auto formula = [](const QByteArray &resultado, const QByteArray &tokens, const QByteArray &depois = {}) {
            const QByteArray cce = QByteArray::number(tokens.size() / 2, 16).rightJustified(2, '0') + "00";
            return livroBiff8({{0, -1}}, {parteBiff8(0x0010, registro(0x0006, "000000000f00" + resultado + "0000"
                                                                                  "00000000" + cce + tokens)
                                                                    + depois)});
        };
        const QByteArray zero = "0000000000000000";
        QTest::newRow("concatenação com 0") << formula(zero, "1703004f432d17060057372d30303308") << QStringLiteral("A1")
                                             << QString() << TipoCelula::FormulaSemValor;
        QTest::newRow("texto constante com 0") << formula(zero, "170300616263") << QStringLiteral("A1") << QString()
                                               << TipoCelula::FormulaSemValor;
        QTest::newRow("TEXT() com 0") << formula(zero, "1f000000000000f03f" "170300302e30" "413000")
                                      << QStringLiteral("A1") << QString() << TipoCelula::FormulaSemValor;
        QTest::newRow("CONCATENATE com lógico") << formula("010001000000ffff", "17010061" "17010062" "42025001")
                                                << QStringLiteral("A1") << QString() << TipoCelula::FormulaSemValor;
        QTest::newRow("concatenação entre parênteses e espaço")
            << formula(zero, "17010061" "17010062" "08" "15" "19400100") << QStringLiteral("A1") << QString()
            << TipoCelula::FormulaSemValor;
        QTest::newRow("2*21 com 42") << formula("0000000000004540", "1e02001e150005") << QStringLiteral("A1")
                                     << QStringLiteral("42") << TipoCelula::Numero;
        // IF may give a number or a text: the cached 0 cannot be told wrong.
        QTest::newRow("SE com 0") << formula(zero, "1e0100" "19020700" "17010061" "19080800" "17010062" "19080300" "42030100")
                                  << QStringLiteral("A1") << QStringLiteral("0") << TipoCelula::Numero;
        QTest::newRow("concatenação com texto guardado")
            << formula("000000000000ffff", "17010061" "17010062" "08", registro(0x0207, "0200006162"))
            << QStringLiteral("A1") << QStringLiteral("ab") << TipoCelula::Texto;
    }
    void leFluxoMontado()
    {
        QFETCH(QByteArray, fluxo);
        QFETCH(QString, ref);
        QFETCH(QString, texto);
        QFETCH(TipoCelula, tipo);
        QString erro;
        const auto p = LeitorXls::lerBytes(fluxo, QStringLiteral("montado.xls"), &erro);
        QVERIFY2(p, qPrintable(erro));
        const auto [linha, coluna] = referenciaCelula(ref);
        QCOMPARE(p->texto(linha, coluna), texto);
        QCOMPARE(p->tipo(linha, coluna), tipo);
    }

    // A shared text is kept once however many cells show it: 60,000 characters in
    // 100,000 cells are 60,000 characters read, not 6,000,000,000.
    void textoCompartilhadoGuardadoUmaVez()
    {
        const int caracteres = 60000;
        const QByteArray texto(caracteres, 'x');
        // The SST holds the text's first characters; CONTINUE records the rest,
        // each after its option byte.
        QByteArray sst = registro(0x00FC, "01000000" "01000000" "60ea" "00" + texto.left(8213).toHex());
        for (qsizetype i = 8213; i < caracteres; i += 8223)
            sst += registro(0x003C, "00" + texto.mid(i, 8223).toHex());
        QByteArray celulas;
        for (int linha = 0; linha < 400; ++linha)
            for (int coluna = 0; coluna < 250; ++coluna) {
                QByteArray d(10, '\0');
                d[0] = char(linha & 0xFF);
                d[1] = char(linha >> 8);
                d[2] = char(coluna);
                d[4] = 0x0f;
                celulas += registro(0x00FD, d.toHex());
            }
        QString erro;
        const auto p = LeitorXls::lerBytes(livroBiff8({{0, -1}}, {parteBiff8(0x0010, celulas)}, sst),
                                           QStringLiteral("repetido.xls"), &erro);
        QVERIFY2(p, qPrintable(erro));
        QCOMPARE(p->quantasCelulas(), 100000);
        QCOMPARE(p->texto(400, 250), QString::fromLatin1(texto));
        QCOMPARE(p->tipo(400, 250), TipoCelula::Texto);
    }

    // A text in a code page no converter knows refuses the workbook, naming the page.
    void paginaDesconhecida()
    {
        const QByteArray fluxo = registro(0x0809, "00051000bb0dcc07") + registro(0x0042, "3930")
                                 + registro(0x0204, "000000000f00" "0100" "e9") + registro(0x000A, "");
        QString erro;
        QVERIFY(!LeitorXls::lerBytes(fluxo, QStringLiteral("mac.xls"), &erro));
        QCOMPARE(erro, QStringLiteral("mac.xls guarda seus textos na página de código 12345, que esta estação não "
                                      "sabe ler; salve-a como .xlsx para importá-la"));
    }

    // A read whose interruption is asked stops with its reason, whatever the file.
    void interrompida_data()
    {
        QTest::addColumn<QString>("arquivo");
        QTest::newRow("xls") << QStringLiteral("gnumeric_textos_longos.xls");
        QTest::newRow("xlsx") << QStringLiteral("libreoffice_horas.xlsx");
    }
    void interrompida()
    {
        QFETCH(QString, arquivo);
        const Interrupcao sim{true};
        QString erro;
        QVERIFY(!lerPlanilha(fixture(arquivo), &erro, QualFolha::Primeira, &sim));
        QCOMPARE(erro, QStringLiteral("a leitura de %1 foi interrompida").arg(fixture(arquivo)));
        const Interrupcao nao{false};
        QVERIFY(lerPlanilha(fixture(arquivo), &erro, QualFolha::Primeira, &nao));
    }

    // Times of day and elapsed times as the spreadsheet programs show them, dates
    // with a time as their day, in the files LibreOffice and Gnumeric wrote.
    void horas_data()
    {
        QTest::addColumn<QString>("arquivo");
        QTest::addColumn<int>("linha");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<TipoCelula>("tipo");
        const auto H = TipoCelula::Hora, D = TipoCelula::Data;
        const QList<std::tuple<int, const char *, TipoCelula>> casos = {
            {1, "12:00:00", H},   // 0.5 in hh:mm
            {2, "34:00:00", H},   // 34 hours in [h]:mm
            {3, "00:00:50", H},   // 50 seconds in mm:ss
            {4, "13:30:00", H},   // h:mm AM/PM
            {5, "2024-07-15", D}, // dd/mm/yyyy hh:mm: the day
            {6, "18:00:00", H},   // a date and time in hh:mm: the time it shows
            {7, "2024-07-15", D},
        };
        for (const char *arquivo : {"libreoffice_horas.xlsx", "libreoffice_horas.xls", "gnumeric_horas.xlsx",
                                    "gnumeric_horas.xls"})
            for (const auto &[linha, texto, tipo] : casos)
                QTest::addRow("%s B%d", arquivo, linha) << QString::fromLatin1(arquivo) << linha
                                                         << QString::fromLatin1(texto) << tipo;
    }
    void horas()
    {
        QFETCH(QString, arquivo);
        QFETCH(int, linha);
        QFETCH(QString, texto);
        QFETCH(TipoCelula, tipo);
        QString erro;
        const auto p = lerPlanilha(fixture(arquivo), &erro);
        QVERIFY2(p, qPrintable(erro));
        QCOMPARE(p->texto(linha, 2), texto);
        QCOMPARE(p->tipo(linha, 2), tipo);
        QCOMPARE(p->data(linha, 2).has_value(), tipo == TipoCelula::Data);
    }

    // A workbook that counts from 1904 (as Excel for Mac saves them): the serial 1
    // is 02/01/1904, also with the extension Excel 2013 on writes beside its flag.
    void datas1904_data()
    {
        QTest::addColumn<QString>("arquivo");
        QTest::newRow("xlsx") << QStringLiteral("libreoffice_1904.xlsx");
        QTest::newRow("xlsx com x15:workbookPr") << QStringLiteral("libreoffice_1904_x15.xlsx");
        QTest::newRow("xls") << QStringLiteral("libreoffice_1904.xls");
    }
    void datas1904()
    {
        QFETCH(QString, arquivo);
        QString erro;
        const auto p = lerPlanilha(fixture(arquivo), &erro);
        QVERIFY2(p, qPrintable(erro));
        QCOMPARE(p->texto(1, 2), QStringLiteral("1904-01-02"));
        QCOMPARE(p->data(1, 2), std::optional<QDate>(QDate(1904, 1, 2)));
        QCOMPARE(p->texto(2, 2), QStringLiteral("1"));
    }

    void recusaDizPorque_data()
    {
        QTest::addColumn<QString>("arquivo");
        QTest::addColumn<QString>("motivo");
        QTest::newRow("senha") << QStringLiteral("gnumeric_filepass.xls") << QStringLiteral("está protegida por senha");
        QTest::newRow("xml") << QStringLiteral("sheetjs_xlml.xls") << QStringLiteral("é uma página HTML ou XML");
    }
    void recusaDizPorque()
    {
        QFETCH(QString, arquivo);
        QFETCH(QString, motivo);
        QString erro;
        QVERIFY(!lerPlanilha(fixture(arquivo), &erro));
        QVERIFY2(erro.contains(motivo), qPrintable(erro));
        QVERIFY(erro.startsWith(fixture(arquivo)));
    }
};

ARV_TEST_MAIN_SEM_BANCO(tst_LeitorXls)
#include "tst_leitor_xls.moc"
