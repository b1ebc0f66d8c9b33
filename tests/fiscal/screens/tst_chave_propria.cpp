// The company's NF-e, NFC-e and CT-e keep their access keys in one table by
// document number, which they may share: every own view shows its document's
// key, not the first key of the number.
#include "fiscal/screens/correction_letter/fiscal_frmcce_detalhe.h"
#include "fiscal/screens/document_search/busca_documento.h"
#include "fiscal/screens/document_search/lista_documentos.h"
#include "fiscal/screens/own_nfe_exit/fiscal_subfrmnfe_proprio_saida.h"
#include "fiscal/screens/vistas_documento.h"
#include "fiscal/screens/vistas_modelo.h"

#include "core/db/sessao.h"

#include "banco_teste.h"
#include "tela_teste.h"
#include "teste_main.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>

using namespace arv;
using namespace arv::fiscal;
using namespace Qt::Literals::StringLiterals;
using teste::Servicos;

namespace {

// Fiscal numbers, unique to each document. The number the three share is 9461, the one printed on
// them and held in NR_DF.
constexpr qint32 kNfe = 94610;
constexpr qint32 kNfce = 94611;
constexpr qint32 kCte = 94612;

// The model stands after the 14 digits of the company's CNPJ, followed by series, number, emission
// type, code and check digit. Here that is 55, 001, 000009461, 1, 00009461 and 7, and the last two
// are what the view shows in LBLcNF and LBLcDV.
const QString kChaveNfe = u"35261112345678000195550010000094611000094617"_s;
const QString kChaveNfce = u"35261112345678000195650010000094611000094624"_s;
const QString kChaveCte = u"35261112345678000195570010000094611000094631"_s;
// Differs from the first key in the series, 002 instead of 001, so a comparison of model and
// number alone would confuse the two.
const QString kChaveSerie2 = u"35261112345678000195550020000094611000094648"_s;
// Compared as a whole with the notice of the search, so it must match to the last character,
// including the missing space after the comma.
const QString kSemRegistro = u"Na Pesquisa Realizada,Não Foi Localizado Registro(s) Com o(s) Parametro(s) Informado(s) !!!!!"_s;

// Number 9461 issued as an NF-e, an NFC-e and a CT-e of series 1, each with its
// own key; the key table holds the other models' keys first, and an NF-e of
// series 2 of the same number. The NF-e 9463's own row is deleted: its key
// must not show.
void montar()
{
    // The deletes go by the same numbers as the inserts, so the script can run again. 94613 is
    // marked 'X' only in the table of own documents; its row in FISCAL_ARQLF is still 'E', so that
    // one alone does not tell that it is deleted.
    teste::BancoTeste::atual().executarScript(u"arventis"_s, uR"(
DELETE FROM FISCAL_ARQLF WHERE NR_FISCAL IN (94610, 94611, 94612, 94613);
INSERT INTO FISCAL_ARQLF (NR_FISCAL, SIT_REG, IDF_EM, tpNf, IDmDF, serie, IDtRS, CRS, CE, SPS, tpAmb, vTotNF,
  DT_EM, HR_EM) VALUES
  (94610, 'E', 0, 1, 55, 1, 1, 103, 1, 504, 1, 100, '2026-11-20', '10:00:00'),
  (94611, 'E', 0, 1, 65, 1, 1, 103, 1, 504, 1, 100, '2026-11-20', '10:00:00'),
  (94612, 'E', 0, 1, 57, 1, 1, 103, 1, 504, 1, 100, '2026-11-20', '10:00:00'),
  (94613, 'E', 0, 1, 55, 1, 1, 103, 1, 504, 1, 100, '2026-11-20', '10:00:00');
DELETE FROM fiscal_arqlf_nfe_proprio WHERE NR_FISCAL IN (94610, 94611, 94612, 94613);
INSERT INTO fiscal_arqlf_nfe_proprio (NR_FISCAL, NR_DF, DT_EM, SIT_REG) VALUES
  (94613, 9463, '2026-11-19', 'X'),
  (94610, 9461, '2026-11-20', 'E'), (94611, 9461, '2026-11-20', 'E'), (94612, 9461, '2026-11-20', 'E');
DELETE FROM fiscal_arqlf_nfe_proprio_chave WHERE NR_DF IN (9461, 9463);
INSERT INTO fiscal_arqlf_nfe_proprio_chave (NR_DF, CHAVE, cDV, cNF) VALUES
  (9463, '35261112345678000195550010000094631000094635', 5, '00009463'),
  (9461, '35261112345678000195570010000094611000094631', 1, '00009463'),
  (9461, '35261112345678000195650010000094611000094624', 4, '00009462'),
  (9461, '35261112345678000195550020000094611000094648', 8, '00009464'),
  (9461, '35261112345678000195550010000094611000094617', 7, '00009461');
)"_s);
}

ChaveDocumento chave(qint32 modelo, qint32 nrFiscal)
{
    ChaveDocumento k;
    k.emissor = Emissor::Proprio;
    k.modelo = modelo;
    k.nrFiscal = nrFiscal;
    k.tpNF = 1;
    return k;
}

// Saida and SaidaExcluida use the same opener and differ only in the document they ask for.
enum class Vista { Saida, SaidaExcluida, CartaCorrecao, Nfce, Cte };

} // namespace

// Needed for the enum to travel as a column of the test data; it must stand outside the namespace.
Q_DECLARE_METATYPE(Vista)

class tst_ChavePropria : public QObject {
    Q_OBJECT

    db::Sessao sessao_;

    // The view opened as its user opens it, its key, check digit and code read.
    QStringList aberta(Vista vista)
    {
        // After this, the last window in the navigator can only be the one opened below.
        Servicos::atual().navegador.limpar();
        switch (vista) {
        case Vista::Saida:
            abridorDaVista(VistaDocumento::NfePropriaSaida)(sessao_, chave(55, kNfe), nullptr);
            break;
        case Vista::SaidaExcluida:
            abridorDaVista(VistaDocumento::NfePropriaSaida)(sessao_, chave(55, 94613), nullptr);
            break;
        case Vista::CartaCorrecao:
            // Opened without a key: the document is chosen further down, by its typed number.
            abrirFiscalFrmCceDetalhe(sessao_, nullptr);
            break;
        case Vista::Nfce:
            abrirNfcePropria(sessao_, chave(65, kNfce), nullptr);
            break;
        case Vista::Cte:
            abrirCtePropria(sessao_, chave(57, kCte), nullptr);
            break;
        }
        auto *v = qobject_cast<VistaFiscal *>(Servicos::atual().navegador.ultima());
        // An empty list is not equal to three empty texts, so the deleted document's case cannot
        // pass just because no view was opened.
        if (!v)
            return {};
        v->show();
        // Both choices come before the number, and Return starts the search. The user types only
        // 9461, which all of these documents share, so the choices must lead to the right one.
        if (auto *cce = qobject_cast<FISCAL_FRMCCe_DETALHE *>(v)) {
            teste::escolher(cce->CMBSEL, u"CONSULTA NFe"_s);
            teste::escolher(cce->CMBOPCAO, u"EMISSÃO PROPRIA"_s);
            cce->TXTNUMERO->setText(u"9461"_s);
            QTest::keyClick(cce->TXTNUMERO, Qt::Key_Return);
        }
        // Copied before the view is destroyed. The order of key, check digit and code is that of
        // the expected lists.
        const QStringList lido{v->legendaDe(u"LBLCHAVE"), v->legendaDe(u"LBLcDV"), v->legendaDe(u"LBLcNF")};
        v->setAttribute(Qt::WA_DeleteOnClose, false);
        delete v;
        return lido;
    }

private Q_SLOTS:
    void initTestCase()
    {
        sessao_.CUS = 1;
        sessao_.usuario = u"DEMO"_s;
        sessao_.cRSS = 1;
        sessao_.empresa = u"EMPRESA DA SESSAO"_s;
        sessao_.data = QDate(2026, 12, 1);
        montar();
    }
    void cleanup() { Servicos::atual().limpar(); }

    void chaveDoDocumento_data()
    {
        QTest::addColumn<Vista>("vista");
        QTest::addColumn<QStringList>("esperado");
        QTest::newRow("NF-e de saída") << Vista::Saida << QStringList{kChaveNfe, u"7"_s, u"00009461"_s};
        // The key table does hold a key for 9463, so the three empty texts show that it was held
        // back and not merely absent.
        QTest::newRow("NF-e de saída excluída") << Vista::SaidaExcluida << QStringList{QString(), QString(), QString()};
        QTest::newRow("carta de correção") << Vista::CartaCorrecao << QStringList{kChaveNfe, u"7"_s, u"00009461"_s};
        QTest::newRow("NFC-e") << Vista::Nfce << QStringList{kChaveNfce, u"4"_s, u"00009462"_s};
        QTest::newRow("CT-e") << Vista::Cte << QStringList{kChaveCte, u"1"_s, u"00009463"_s};
    }
    void chaveDoDocumento()
    {
        QFETCH(Vista, vista);
        QFETCH(QStringList, esperado);
        QCOMPARE(aberta(vista), esperado);
    }

    // A key typed under the own NF-e model names the NF-e whose key it is, and
    // no document when it is another model's or series' key of the same number.
    void buscaPorChave_data()
    {
        QTest::addColumn<QString>("chave");
        QTest::addColumn<bool>("encontra");
        QTest::newRow("da NF-e") << kChaveNfe << true;
        QTest::newRow("da NFC-e") << kChaveNfce << false;
        QTest::newRow("do CT-e") << kChaveCte << false;
        QTest::newRow("de outra série") << kChaveSerie2 << false;
    }
    // The choices describe an own outgoing NF-e each time and only the key changes, so a key of
    // another kind must fail through its own contents.
    void buscaPorChave()
    {
        QFETCH(QString, chave);
        QFETCH(bool, encontra);
        docfiscal::Escolhas e;
        e.modelo = 55;
        e.mDF = u"55"_s;
        e.emissor = u"0"_s;
        e.tpNF = 1;
        e.direcao = u"1-Saida"_s;
        e.dataSessao = QDate(2026, 12, 1);
        e.cRSS = 1;
        const docfiscal::ResultadoBusca r = docfiscal::buscarPorChave(e, chave);
        // True only for a notice with exactly this text. When the document is found the comparison
        // expects false, and any different notice also gives false, which is why the outcome is
        // checked below.
        QCOMPARE(r.aviso && r.aviso->texto == kSemRegistro, !encontra);
        if (encontra) {
            QCOMPARE(int(r.desfecho), int(docfiscal::Desfecho::Detalhe));
            // Checked before the key is read. A missing fiscal number then counts as 0, which is
            // never equal to kNfe.
            QVERIFY(r.chave);
            QCOMPARE(r.chave->nrFiscal.value_or(0), kNfe);
        }
    }
    // The list must agree with the search for the same four keys.
    void listaPorChave_data() { buscaPorChave_data(); }
    void listaPorChave()
    {
        QFETCH(QString, chave);
        QFETCH(bool, encontra);
        docfiscal::FiltroLista f;
        f.modelo = 55;
        f.emissor = 0;
        f.tpNF = 1;
        f.chave = chave;
        QStringList fiscais;
        // The fiscal number is in the first column. value(0) gives an empty text for a row without
        // columns, where an index would stop the test.
        for (const QStringList &linha : docfiscal::listarDocumentos(f))
            fiscais << linha.value(0);
        // The whole list is compared, so the NF-e appearing twice would fail just as a foreign
        // document would.
        QCOMPARE(fiscais, encontra ? QStringList{QString::number(kNfe)} : QStringList{});
    }
};

// The class is defined in this source file, so its moc output is included here.
ARV_TEST_MAIN(tst_ChavePropria)
#include "tst_chave_propria.moc"
