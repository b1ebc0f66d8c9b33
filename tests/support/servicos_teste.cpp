#include "servicos_teste.h"

#include <QDialog>

namespace arv::teste {

ui::Mensagens::Resposta MensagensRoteirizadas::mostrar(QWidget *, const QString &texto, const QString &titulo,
                                                       Icone icone, Botoes botoes)
{
    vistas_.push_back({texto, titulo, icone, botoes});
    if (!respostas_.empty()) {
        const Resposta r = respostas_.front();
        respostas_.pop_front();
        return r;
    }
    return (botoes == Botoes::SimNao || botoes == Botoes::SimNaoCancelar) ? Resposta::Sim : Resposta::Ok;
}

QStringList MensagensRoteirizadas::textos() const
{
    QStringList r;
    for (const MensagemVista &v : vistas_)
        r << v.texto;
    return r;
}

void MensagensRoteirizadas::limpar()
{
    vistas_.clear();
    respostas_.clear();
}

int NavegadorTeste::abrirModal(QDialog *tela)
{
    abertas_ << QPointer<QDialog>(tela);
    tela->show();
    if (!passos_.empty()) {
        Passo p = std::move(passos_.front());
        passos_.pop_front();
        return p(tela);
    }
    return tela->result();
}

void NavegadorTeste::limpar()
{
    passos_.clear();
    abertas_.clear();
}

Servicos &Servicos::atual()
{
    static Servicos s;
    return s;
}

void Servicos::limpar()
{
    mensagens.limpar();
    navegador.limpar();
    encerramento.limpar();
}

} // namespace arv::teste
