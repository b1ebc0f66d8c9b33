// The phone and channel lists of the party registries: a failure while a list is
// laid out is recorded under the layout's own tag and name, not under the load's,
// and the load stops there.
#include "finance/registrations/party_registries/sis_frmcadastro_administradora.h"
#include "finance/registrations/party_registries/sis_frmcadastro_agenteimobiliario.h"
#include "finance/registrations/party_registries/sis_frmcadastro_banco.h"
#include "finance/registrations/party_registries/sis_frmcadastro_cartorio.h"
#include "finance/registrations/party_registries/sis_frmcadastro_contador.h"
#include "finance/registrations/party_registries/sis_frmcadastro_orgaopublico.h"
#include "finance/registrations/party_registries/sis_frmcadastro_pspublico.h"
#include "finance/registrations/party_registries/sis_frmcadastro_psservico.h"
#include "finance/registrations/party_registries/sis_frmcadastro_seguradora.h"
#include "finance/registrations/party_registries/sis_frmcadastro_sindicato.h"
#include "finance/registrations/party_registries/sis_frmcadastro_socio.h"

#include "core/db/sessao.h"
#include "core/ui/grade.h"

#include "registro_teste.h"
#include "teste_main.h"
#include "tela_teste.h"

#include <QAbstractItemModel>
#include <QLabel>

#include <functional>
#include <memory>
#include <stdexcept>

using namespace arv;
using namespace Qt::StringLiterals;
using arv::teste::BancoTeste;
using arv::teste::Servicos;

namespace {

using Fabrica = std::function<partes::CadastroRazao *(const db::Sessao &)>;

// Hides the concrete screen class behind one function type, so that eleven different classes fit a
// single test-data column. The pointer is a fresh object on every call and belongs to the caller;
// layoutSobSuaEtiqueta puts it in a unique_ptr.
template <typename T>
Fabrica fabrica()
{
    return [](const db::Sessao &s) { return new T(s); };
}

} // namespace

// QTest stores column values as QVariant, so the function type has to be known to the meta-type
// system. The macro specialises a template of Qt and must stand at global scope, outside the
// anonymous namespace.
Q_DECLARE_METATYPE(Fabrica)

class tst_LayoutsListasRazao : public QObject {
    Q_OBJECT

    db::Sessao sessao_;

private Q_SLOTS:
    void initTestCase()
    {
        sessao_.CUS = 7;
        sessao_.data = QDate(2024, 5, 10);
    }

    // Runs before each data row. The first check of the test expects exactly one listed line, so
    // lines left by an earlier row in the two list tables would break it.
    void init()
    {
        Servicos::atual().limpar();
        BancoTeste::atual().limpar(u"arventis"_s, {u"SIS_RS_IDFONE"_s, u"SIS_RS_IDCOM"_s});
    }

    // Gives two rows for each of the eleven screens, one for the phone list and one for the
    // channel list. The tags are written out and not derived: the accounting office has 54 for
    // phones and 52 for channels, while on the other screens the channel tag is the higher one.
    void layoutSobSuaEtiqueta_data()
    {
        QTest::addColumn<Fabrica>("tela");
        QTest::addColumn<bool>("fones");
        QTest::addColumn<QString>("etiqueta");
        const struct {
            const char *nome;
            Fabrica tela;
            const char *fone, *com;
        } telas[] = {
            {"bank", fabrica<cadastros::SIS_FRMCADASTRO_BANCO>(), "S-0042-00071", "S-0042-00073"},
            {"card administrator", fabrica<cadastros::SIS_FRMCADASTRO_ADMINISTRADORA>(), "S-0209-00067",
             "S-0209-00069"},
            {"partner", fabrica<cadastros::SIS_FRMCADASTRO_SOCIO>(), "S-0190-00055", "S-0190-00057"},
            {"accounting office", fabrica<cadastros::SIS_FRMCADASTRO_CONTADOR>(), "S-0091-00054", "S-0091-00052"},
            {"public body", fabrica<cadastros::SIS_FRMCADASTRO_ORGAOPUBLICO>(), "S-0188-00068", "S-0188-00070"},
            {"notary office", fabrica<cadastros::SIS_FRMCADASTRO_CARTORIO>(), "S-0499-00061", "S-0499-00063"},
            {"public-service provider", fabrica<cadastros::SIS_FRMCADASTRO_PSPUBLICO>(), "S-0495-00065",
             "S-0495-00067"},
            {"union", fabrica<cadastros::SIS_FRMCADASTRO_SINDICATO>(), "S-0519-00068", "S-0519-00070"},
            {"insurer", fabrica<cadastros::SIS_FRMCADASTRO_SEGURADORA>(), "S-0505-00068", "S-0505-00070"},
            {"real-estate agent", fabrica<cadastros::SIS_FRMCADASTRO_AGENTEIMOBILIARIO>(), "S-0506-00068",
             "S-0506-00070"},
            {"service provider", fabrica<cadastros::SIS_FRMCADASTRO_PSSERVICO>(), "S-0525-00077", "S-0525-00079"},
        };
        for (const auto &t : telas) {
            QTest::addRow("%s phones", t.nome) << t.tela << true << QString::fromLatin1(t.fone);
            QTest::addRow("%s channels", t.nome) << t.tela << false << QString::fromLatin1(t.com);
        }
    }
    void layoutSobSuaEtiqueta()
    {
        QFETCH(Fabrica, tela);
        QFETCH(bool, fones);
        QFETCH(QString, etiqueta);
        std::unique_ptr<partes::CadastroRazao> t(tela(sessao_));
        t->LBLCRS->setText(u"81"_s);
        // The lists are read by party code and party type together. A screen that leaves its type
        // empty is given lines of type 0; otherwise its own type goes into the insert.
        const QString tipo = t->LBLIDtRS.isEmpty() ? u"0"_s : t->LBLIDtRS;
        // Lines go into both tables whichever list is under test, and the one arg() call replaces
        // both %1 marks.
        BancoTeste::atual().executarScript(
            u"arventis"_s,
            u"INSERT INTO SIS_RS_IDFONE (CRS, IDtRS, DDD, FONE, SIT_REG) VALUES (81, %1, '11', '3456.7890', 'E');"
            "INSERT INTO SIS_RS_IDCOM (CRS, IDtRS, COMUNICACAO, SIT_REG) VALUES (81, %1, 'WWW.PARTE.COM', 'E');"_s
                .arg(tipo));
        ui::Grade *grade = fones ? t->GRIDFONE : t->GRIDCOM;
        QLabel *contagem = fones ? t->LBLITGFONE : t->LBLITGMEIOS;
        const auto carregar = [&] { fones ? t->CARREGAR_GRIDFONE() : t->CARREGAR_GRIDCOM(); };
        carregar();
        QCOMPARE(grade->linhasDados(), 1);
        QCOMPARE(contagem->text(), u"1 ITENS SELECIONADOS"_s);

        // The list's next layout fails as it empties the grid.
        QObject::connect(grade->model(), &QAbstractItemModel::rowsRemoved, t.get(),
                         [] { throw std::runtime_error("layout"); });
        // With its lines marked 'X' the list has nothing left to show, so a load that went on
        // after the failed layout would give itself away by a changed count.
        BancoTeste::atual().executarScript(u"arventis"_s, u"UPDATE SIS_RS_IDFONE SET SIT_REG = 'X';"
                                                          "UPDATE SIS_RS_IDCOM SET SIT_REG = 'X';"_s);
        // Emptied after the good load, so the single record expected below can come only from the
        // failing one.
        teste::limparRegistroErros();
        carregar();
        QVERIFY(Servicos::atual().encerramento.encerrada());
        const db::Resultado r = teste::registroErros();
        QCOMPARE(r.linhas(), 1);
        QCOMPARE(r[0].texto(u"COD_ERRO"), etiqueta);
        QCOMPARE(r[0].texto(u"ERRO"), fones ? u"AJUSTAR_GRIDFONE"_s : u"AJUSTAR_GRIDCOM"_s);
        // Nothing of the load runs after its layout failed: the count stays as it was.
        QCOMPARE(contagem->text(), u"1 ITENS SELECIONADOS"_s);
        // The screen is never shown, so isVisible() would be false in any case; isHidden() tells
        // whether the label itself was hidden.
        QVERIFY(!contagem->isHidden());
        // The failure raised the shutdown state on purpose; it is taken back so that nothing after
        // this row finds it set.
        Servicos::atual().encerramento.limpar();
    }
};

ARV_TEST_MAIN(tst_LayoutsListasRazao)
#include "tst_layouts_listas_razao.moc"
