/*
 * Makes two reference lists fail at once and uses the first recorded error to tell which was read
 * first. The search runs while every table is in place; both tables are then renamed away just for
 * the click that loads the lists. They come back before the checks, because a failed check leaves
 * the method at once and would leave the database without them.
 */
#include "finance/registrations/credit_files/financeiro_frmcadastro_cliente_fichacadastral.h"

#include "parties/pesquisa_partes.h"

#include "core/ui/grade.h"
#include "core/ui/quadro_busca.h"

#include "registro_teste.h"
#include "teste_main.h"
#include "tela_teste.h"

#include <QComboBox>
#include <QLineEdit>

#include <memory>

using namespace arv;
using namespace Qt::StringLiterals;
using arv::teste::BancoTeste;
using arv::teste::escolher;
using arv::teste::Servicos;
using cadastros::FichaCadastral;

namespace {

// Reads the step's text from the documentation database by its number, so the pick matches what
// the list box shows.
QString passo(qint32 pse)
{
    return teste::valorEm(u"ARVENTIS_DOC"_s, u"SELECT SEL FROM arventis_doc_pse_processo WHERE PSE = ?"_s, {pse});
}

} // namespace

// The order in which a shown client loads its reference lists.
class tst_FichasOrdemListas : public QObject {
    Q_OBJECT

    db::Sessao sessao_;

private Q_SLOTS:
    void initTestCase()
    {
        sessao_.CUS = 7;
        sessao_.data = QDate(2024, 5, 10);
        BancoTeste::atual().executarScript(
            u"arventis"_s, u"INSERT INTO SIS_RS_CLIENTE (CRS, RAZAO_SOCIAL, IDtRS, IDcRS, CLASSE, CNPJ, SIT_REG) VALUES "
                           " (9150, 'CLIENTE ORDEM LISTAS LTDA', 1, 1, 'J', '11.222.333/0001-81', 'E');"_s);
    }
    void cleanupTestCase()
    {
        BancoTeste::atual().executarScript(u"arventis"_s, u"DELETE FROM SIS_RS_CLIENTE WHERE CRS = 9150;"_s);
    }

    // The other references come before the partner firms: with both lists
    // failing, the failure recorded first is the other references'.
    void outrasAntesDosParceiros()
    {
        Servicos::atual().limpar();
        teste::limparRegistroErros();
        cadastros::abrirFinanceiroFrmCadastroClienteFichaCadastral(sessao_, nullptr);
        std::unique_ptr<FichaCadastral> t(qobject_cast<FichaCadastral *>(Servicos::atual().navegador.ultima()));
        QVERIFY(t);
        // The unique_ptr owns the screen, so closing it must not delete it too.
        t->setAttribute(Qt::WA_DeleteOnClose, false);
        escolher(t->CMBSEL, passo(68));
        escolher(t->CMBOPCAO, u"5-OUTRAS"_s);
        t->FRAGRID->TXTPESQUISA->setText(u"CLIENTE ORDEM"_s);
        t->PESQUISA->pesquisar();
        QVERIFY(t->PESQUISA->aguardarPesquisa());
        // Data rows count from 1, so 0 can stand for "not found".
        int linha = 0;
        for (int r = 1; r <= t->GRIDDADOS->linhasDados(); ++r)
            if (t->GRIDDADOS->texto(r, 0) == u"9150")
                linha = r;
        QVERIFY(linha > 0);
        auto &banco = BancoTeste::atual();
        // One statement moves both tables, so neither list can still be read.
        banco.executarScript(u"arventis"_s, u"RENAME TABLE SIS_RS_CLIENTE_FICHACADE_OUTROS TO tst_fora_outras, "
                                            "SIS_RS_CLIENTE_FICHACADE_PARCEIRO TO tst_fora_parceiros;"_s);
        teste::clicarLinha(t->GRIDDADOS, linha);
        banco.executarScript(u"arventis"_s, u"RENAME TABLE tst_fora_outras TO SIS_RS_CLIENTE_FICHACADE_OUTROS, "
                                            "tst_fora_parceiros TO SIS_RS_CLIENTE_FICHACADE_PARCEIRO;"_s);
        // The failed read must also have asked the program to end.
        QVERIFY(Servicos::atual().encerramento.encerrada());
        const db::Resultado r = teste::registroErros();
        QVERIFY(r.linhas() >= 1);
        // Row 0 is the earliest record; a partner firm failure there would mean the order was
        // swapped.
        QCOMPARE((QStringList{r[0].texto(u"COD_ERRO"), r[0].texto(u"ERRO")}),
                 (QStringList{u"F-0199-00121"_s, u"CARREGAR_GRIDSELRAZAO"_s}));
        // Clears the requested ending and the open screen left behind.
        Servicos::atual().limpar();
    }
};

ARV_TEST_MAIN(tst_FichasOrdemListas)
#include "tst_fichas_ordem_listas.moc"
