#include "core/db/sessao.h"
#include "core/ui/grade.h"
#include "core/ui/quadro_busca.h"
#include "parties/pesquisa_partes.h"
#include "services/mail/painel_remetente_correio.h"
#include "services/mail/sis_frmcorreio.h"

#include "teste_main.h"
#include "tela_teste.h"

#include <QComboBox>
#include <QLineEdit>
#include <QScopeGuard>

#include <memory>

using namespace arv;
using arv::teste::escolher;
using namespace Qt::StringLiterals;

using Tela = servicos::SIS_FRMCORREIO;

namespace {

void rodar(const QString &sql)
{
    teste::BancoTeste::atual().executarScript(u"arventis"_s, sql);
}

} // namespace

// The mail screen's sender search over a large register.
class tst_CorreioRemetente : public QObject {
    Q_OBJECT

    db::Sessao sessao_;

private Q_SLOTS:
    void initTestCase()
    {
        sessao_.CUS = 7;
        sessao_.usuario = u"ANA CORREIO"_s;
        sessao_.data = QDate(2024, 3, 15);
        rodar(u"INSERT INTO SIS_SRS_USUARIO (CUS, NOME, IDtRS, cRS, SIT_REG) VALUES (7, 'ANA CORREIO', 3, NULL, 'E') "
              "ON DUPLICATE KEY UPDATE NOME = VALUES(NOME), SIT_REG = VALUES(SIT_REG)"_s);
    }

    // Every live party that matches is listed, past the 2000 rows of the title
    // and document lists, and no limit is told.
    void listaSemLimite()
    {
        QStringList clientes;
        for (int i = 1; i <= 2001; ++i)
            clientes << QStringLiteral("(%1, 'MUITOS CORREIO %2', 1, 3, %1, 'J', 'E')").arg(43000 + i).arg(i);
        rodar(u"INSERT INTO SIS_RS_CLIENTE (CRS, RAZAO_SOCIAL, IDtRS, IDcRS, CMZ, CLASSE, SIT_REG) VALUES "_s
              + clientes.join(u',') + u';');
        const auto apagar = qScopeGuard([] { rodar(u"DELETE FROM SIS_RS_CLIENTE WHERE CRS BETWEEN 43001 AND 45001"_s); });
        auto t = std::make_unique<Tela>(sessao_, QString());
        t->show();
        escolher(t->CMBSEL, u"ANOTAR"_s);
        escolher(t->CMBTIPO_REMETENTE, u"RAZÃO SOCIAL"_s);
        escolher(t->FRARAZAOSOCIAL->CMBTIPORAZAO, u"CLIENTE"_s);
        partes::PesquisaPartes *p = t->FRARAZAOSOCIAL->PESQUISA;
        teste::Servicos::atual().mensagens.limpar();
        p->FRAGRID->TXTPESQUISA->setText(u"MUITOS CORREIO"_s);
        QTest::keyClick(p->FRAGRID->TXTPESQUISA, Qt::Key_Return);
        QVERIFY(p->aguardarPesquisa());
        QCOMPARE(p->GRIDDADOS->linhasDados(), 2001);
        QCOMPARE(teste::Servicos::atual().mensagens.textos(), QStringList());
    }
};

ARV_TEST_MAIN(tst_CorreioRemetente)
#include "tst_correio_remetente.moc"
